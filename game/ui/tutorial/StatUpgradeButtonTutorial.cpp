/*
 * Gives a button its own canvas and raycaster, then lifts or lowers it by changing that canvas's
 * sorting. Init has to come first: until it has run, SetOrder just remembers the number.
 */
#include "game/ui/tutorial/StatUpgradeButtonTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

namespace UI::Tutorial {

void StatUpgradeButtonTutorial::Init() {
    // A repeated call leaves here, so a lifted button is not dropped by the SetOrder(0) below.
    if (_canvas.Get() != nullptr) {
        return;
    }
    auto* canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
        canvas = GetGameObject()->AddComponent<Engine::Canvas>();
    }
    _canvas = canvas;
    if (GetGameObject()->GetComponent<Engine::GraphicRaycaster>() == nullptr) {
        GetGameObject()->AddComponent<Engine::GraphicRaycaster>();
    }
    SetOrder(0);
}

void StatUpgradeButtonTutorial::SetOrder(int order) {
    _order = order;
    Engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr) {
        return;
    }
    // Sorted against the menu: a lifted button is drawn over the menu's dimming.
    Engine::Canvas* menu = nullptr;
    // The search starts at the parent, so the button's own canvas is never taken for the menu's.
    for (Engine::GameObject* o = GetGameObject()->Parent(); o != nullptr; o = o->Parent()) {
        if (auto* found = o->GetComponent<Engine::Canvas>(); found != nullptr && found->Enabled()) {
            menu = found;
            break;
        }
    }
    canvas->SetOverrideSorting(order != 0);
    // With the menu at 100, order 20 gives 120; with no menu canvas above, the base is 0.
    canvas->SetSortingOrder((menu != nullptr ? menu->EffectiveSortingOrder() : 0) + order);
}

Engine::Transform* StatUpgradeButtonTutorial::HandTransform() const {
    Engine::Transform* hand = _handTransform.Get();
    return hand != nullptr ? hand : GetTransform();
}

} // namespace UI::Tutorial
