/*
 * Rebuilds the row of stat views for a hero: the old views are destroyed, then the factory fills
 * the free points in order.
 */
#include "game/ui/heroes/HeroStats.h"

#include "engine/assets/AssetRef.h"
#include "game/shell/heroes/SkillStat.h"

namespace UI::Heroes {

void HeroStats::Set(const Core::Configs::Meta::StatsContext* statsContext,
                    Engine::ObjectTemplate heroStatTemplate, std::vector<Engine::RectTransform*> statPoints,
                    Engine::GameObject* noStats) {
    _statsContext = statsContext;
    _heroStatTemplate = std::move(heroStatTemplate);
    _statPoints.assign(statPoints.begin(), statPoints.end());
    _noStats = noStats;
}

// Forgets the views without destroying them, so DestroyStatViews has to run first. The factory
// gets copies of the template and points, so a later Set counts only after another Init.
void HeroStats::Init() {
    _factory = std::make_unique<HeroStatsFactory>(_heroStatTemplate, _statPoints);
    _statViews.clear();
}

void HeroStats::UpdateStats(const std::vector<Engine::AssetRef<Core::Heroes::SkillStat>>& stats) {
    if (Engine::GameObject* noStats = _noStats.Get()) {
        noStats->SetActive(stats.empty());
    }
    DestroyStatViews();
    if (!_factory) {
        Init();
    }
    for (const Engine::AssetRef<Core::Heroes::SkillStat>& stat : stats) {
        if (!stat) {
            continue;
        }
        HeroStatView* view = _factory->Spawn();
        if (view == nullptr) {
            // No point is free, so the remaining stats are dropped: five stats on three points
            // leave two out.
            break;
        }
        view->SetStatsContext(_statsContext);
        view->Init(*stat);
        _statViews.emplace_back(view);
    }
}

void HeroStats::DestroyStatViews() {
    for (const Engine::Ref<HeroStatView>& view : _statViews) {
        if (HeroStatView* shown = view.Get()) {
            // Destroyed at once, because a point still holding its old view would count as taken
            // when Spawn runs next.
            Engine::Object::DestroyImmediate(shown->GetGameObject());
        }
    }
    _statViews.clear();
}

} // namespace UI::Heroes
