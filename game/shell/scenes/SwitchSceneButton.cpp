/*
 * Turns a button's clicks into scene switches: Construct resolves the switcher, Awake subscribes
 * to the button if there is one, and each click requests the stored scene without callbacks.
 */
#include "game/shell/scenes/SwitchSceneButton.h"

#include "engine/di/DiContainer.h"

namespace Core::Scenes {

void SwitchSceneButton::Construct(Engine::DiContainer& container) {
    _scenesSwitcher = &container.Resolve<ScenesSwitcher>();
}

void SwitchSceneButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        _clicked = button->OnClick.Subscribe([this] { OnClick(); });
    }
}

void SwitchSceneButton::OnClick() {
    if (ScenesSwitcher* switcher = _scenesSwitcher.Get()) {
        switcher->SwitchToSceneByName(_sceneName);
    }
}

} // namespace Core::Scenes
