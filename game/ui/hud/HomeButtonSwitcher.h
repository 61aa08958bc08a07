#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace UI::Hud {

/// Hides the stage HUD's home button until the stage starts, then fades it in.
class HomeButtonSwitcher {
public:
    explicit HomeButtonSwitcher(Engine::Button* homeButton) : _homeButton(homeButton) {}

    /// No input; the image and its label at alpha 0 at once.
    void ForceHide();
    /// Input on; the image and its label fade to 1 over 0.25 s.
    void ShowSmooth();

private:
    Engine::Ref<Engine::Button> _homeButton;
};

} // namespace UI::Hud
