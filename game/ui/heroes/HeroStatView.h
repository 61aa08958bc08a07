#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Core::Configs::Meta {
class StatsContext;
}
namespace Core::Heroes {
class SkillStat;
}

namespace UI::Heroes {

/// One of a hero's extra stats: its icon, its name and its percentage.
class HeroStatView final : public Engine::Component {
public:
    void Set(Engine::Image* icon, Engine::Text* statName, Engine::Text* statValue,
             const Core::Configs::Meta::StatsContext* statsContext);

    void SetStatsContext(const Core::Configs::Meta::StatsContext* statsContext) {
        _statsContext = statsContext;
    }

    /// Shows `stat` with the icon and name the stats context gives its kind.
    void Init(const Core::Heroes::SkillStat& stat);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _statName;
    Engine::Ref<Engine::Text> _statValue;
    const Core::Configs::Meta::StatsContext* _statsContext = nullptr;
};

} // namespace UI::Heroes
