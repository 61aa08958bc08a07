#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace Core::Configs::Meta {
class StatLevelsConfig;
}
namespace Core::Configs::Visual {
struct VisualSetting;
}
namespace Core::Entities::Player {
class PlayerMetaService;
}
namespace Core::Meta {
class Wallet;
}

namespace UI::Stats {

class StatUpgradeButton;

/// Makes one button per stat of the level's list, in order, each presented by the stats-context
/// record that names the same upgrade table. A stat without a record is logged ("No exist item
/// for ...") and gets no button.
class StatViewFactory {
public:
    /// Builds a button object under a parent.
    using ButtonTemplate = std::function<StatUpgradeButton*(Engine::Transform* root)>;

    StatViewFactory(const std::vector<Engine::AssetRef<Core::Configs::Meta::StatLevelsConfig>>& stats,
                    ButtonTemplate buttonTemplate, Engine::Transform* root,
                    Core::Entities::Player::PlayerMetaService& playerMetaService, Core::Meta::Wallet& wallet,
                    const Core::Configs::Visual::VisualSetting* visualSetting);

    [[nodiscard]] std::vector<StatUpgradeButton*> SpawnButtons();

private:
    std::vector<Engine::AssetRef<Core::Configs::Meta::StatLevelsConfig>> _stats;
    ButtonTemplate _template;
    Engine::Transform* _root;
    Core::Entities::Player::PlayerMetaService* _playerMetaService;
    Core::Meta::Wallet* _wallet;
    const Core::Configs::Visual::VisualSetting* _visualSetting;
};

} // namespace UI::Stats
