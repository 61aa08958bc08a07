/*
 * Joins three sources into each button: the upgrade table from the level's list, the display
 * record for that table, and the player's stat of the table's type. SpawnButtons walks the list
 * and creates a button only once all three are found, so a skipped entry leaves no half-built
 * object under the root. The result can therefore be shorter than the list, and its positions need
 * not match.
 */
#include "game/ui/stats/StatViewFactory.h"

#include "engine/core/Debug.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/shell/configs/StatsContext.h"
#include "game/shell/configs/VisualSetting.h"
#include "game/ui/stats/StatUpgradeButton.h"

#include <typeindex>

namespace UI::Stats {

StatViewFactory::StatViewFactory(
    const std::vector<Engine::AssetRef<Core::Configs::Meta::StatLevelsConfig>>& stats,
    ButtonTemplate buttonTemplate, Engine::Transform* root,
    Core::Entities::Player::PlayerMetaService& playerMetaService, Core::Meta::Wallet& wallet,
    const Core::Configs::Visual::VisualSetting* visualSetting)
    : _stats(stats), _template(std::move(buttonTemplate)), _root(root),
      _playerMetaService(&playerMetaService), _wallet(&wallet), _visualSetting(visualSetting) {}

std::vector<StatUpgradeButton*> StatViewFactory::SpawnButtons() {
    std::vector<StatUpgradeButton*> buttons;
    // Without visual settings or their stats context this is null; then no record is found and
    // every valid entry ends in the log below.
    const Core::Configs::Meta::StatsContext* context =
        _visualSetting != nullptr && _visualSetting->StatsContext ? &_visualSetting->StatsContext.Get()
                                                                  : nullptr;
    for (const auto& configRef : _stats) {
        if (!configRef) {
            continue;
        }
        const Core::Configs::Meta::StatLevelsConfig& config = configRef.Get();
        const Core::Configs::Meta::StatsContextData* record = nullptr;
        if (context != nullptr) {
            for (const auto& data : context->StatsContextDataList()) {
                // Tables are matched by address, not by content: both references must resolve to
                // the same loaded object. If two records name one table, the first is used.
                if (data.StatLevelsConfig && &data.StatLevelsConfig.Get() == &config) {
                    record = &data;
                    break;
                }
            }
        }
        // A record can come only from a non-null context, which is why the context is dereferenced
        // further down without another check.
        if (record == nullptr) {
            Engine::Debug::LogError("No exist item for " + configRef.Name());
            continue;
        }
        std::shared_ptr<Core::Entities::UpgradableStat> stat =
            _playerMetaService->GetStat(std::type_index(config.StatType()));
        if (!stat) {
            Engine::Debug::LogError("No stat of the player for " + configRef.Name());
            continue;
        }
        StatUpgradeButton* button = _template(_root);
        // A template that returns null is skipped without a log, so callers can use the returned
        // pointers without checking them.
        if (button == nullptr) {
            continue;
        }
        button->Init(stat, config, *record, context->PriceTextContextData(), *_wallet, _visualSetting);
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace UI::Stats
