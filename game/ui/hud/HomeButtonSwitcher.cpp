/*
 * Switches a button and its graphics between hidden and shown, doing nothing when the button
 * reference is empty.
 */
#include "game/ui/hud/HomeButtonSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"

namespace UI::Hud {

void HomeButtonSwitcher::ForceHide() {
    Engine::Button* button = _homeButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(false);
    // Only alpha changes here and the object stays active, so ShowSmooth has the same graphics to
    // fade back in.
    for (Engine::Graphic* graphic : button->GetGameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
        graphic->SetAlpha(0.0f);
    }
}

void HomeButtonSwitcher::ShowSmooth() {
    Engine::Button* button = _homeButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(true);
    for (Engine::Graphic* graphic : button->GetGameObject()->GetComponentsInChildren<Engine::Graphic>(true)) {
        Engine::Tweens::Fade(graphic, 1.0f, 0.25f);
    }
}

} // namespace UI::Hud
