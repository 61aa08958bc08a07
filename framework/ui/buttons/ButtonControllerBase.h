#pragma once

#include "engine/ui/Button.h"

#include <functional>

namespace Orvelle::Core::Ui {

/// The in-house button that game code attaches to its views at run time: one click callback and a
/// visibility switch.
class ButtonControllerBase : public Engine::Button {
public:
    /// Replaces every click listener with one that calls `onClick` (when given).
    virtual void Init(std::function<void()> onClick);
    /// Activates or deactivates the button's object; `isNeedAnimate` is not used.
    virtual void SetVisible(bool value, bool isNeedAnimate);

protected:
    ButtonControllerBase() = default;
};

} // namespace Orvelle::Core::Ui
