#pragma once

#include "framework/ui/buttons/IButtonHandler.h"

namespace Orvelle::Core::Ui {

/// Calls the action, when there is one; `args` is not used.
class ButtonHandler : public IButtonHandler {
public:
    void Handle(std::function<void()> action, const std::any& /*args*/) override {
        if (action) {
            action();
        }
    }
};

} // namespace Orvelle::Core::Ui
