#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shell/scenes/ScenesSwitcher.h"

#include <string>

namespace Core::Scenes {

/// A scene button that switches to a named gameplay scene when clicked.
class SwitchSceneButton : public Engine::Component {
public:
    // Authoring.
    void SetSceneName(std::string sceneName) { _sceneName = std::move(sceneName); }
    void SetButton(Engine::Button* button) { _button = button; }

protected:
    void Construct(Engine::DiContainer& container) override;
    /// Listens to the button's clicks until the object is destroyed.
    void Awake() override;

private:
    void OnClick();

    std::string _sceneName;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<ScenesSwitcher> _scenesSwitcher;
    Engine::Subscription _clicked;
};

} // namespace Core::Scenes
