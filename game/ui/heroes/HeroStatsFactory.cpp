/*
 * Puts a new view into the first living point that has no children. The child count is the only
 * record of a point being taken, so destroying a view is enough to free its point.
 */
#include "game/ui/heroes/HeroStatsFactory.h"

#include "engine/core/GameObject.h"
#include "game/ui/heroes/HeroStatView.h"

namespace UI::Heroes {

HeroStatView* HeroStatsFactory::Spawn() const {
    for (const Engine::Ref<Engine::RectTransform>& ref : _statPoints) {
        Engine::RectTransform* point = ref.Get();
        if (point == nullptr || point->GetGameObject()->ChildCount() != 0) {
            continue;
        }
        Engine::GameObject* made = Engine::Instantiate(_heroStatTemplate, point);
        Engine::RectTransform::Of(made)->SetAnchoredPosition({0, 0});
        return made->GetComponent<HeroStatView>();
    }
    return nullptr;
}

} // namespace UI::Heroes
