#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/heroes/HeroStatView.h"
#include "game/ui/heroes/HeroStatsFactory.h"

#include <memory>
#include <vector>

namespace Core::Configs::Meta {
class StatsContext;
}
namespace Core::Heroes {
class SkillStat;
}
namespace Engine {
template <class T>
class AssetRef;
}

namespace UI::Heroes {

/// The extra stats of the hero last picked, one view a stat point, or a note that it has none.
/// More stats than points show the first ones.
class HeroStats final : public Engine::Component {
public:
    /// Each stat view made from the template is handed `statsContext`.
    void Set(const Core::Configs::Meta::StatsContext* statsContext, Engine::ObjectTemplate heroStatTemplate,
             std::vector<Engine::RectTransform*> statPoints, Engine::GameObject* noStats);

    void Init();
    void UpdateStats(const std::vector<Engine::AssetRef<Core::Heroes::SkillStat>>& stats);
    void DestroyStatViews();

    [[nodiscard]] const std::vector<Engine::Ref<HeroStatView>>& StatViews() const { return _statViews; }

private:
    const Core::Configs::Meta::StatsContext* _statsContext = nullptr;
    Engine::ObjectTemplate _heroStatTemplate;
    std::vector<Engine::Ref<Engine::RectTransform>> _statPoints;
    Engine::Ref<Engine::GameObject> _noStats;
    std::unique_ptr<HeroStatsFactory> _factory;
    std::vector<Engine::Ref<HeroStatView>> _statViews;
};

} // namespace UI::Heroes
