#pragma once

#include <any>
#include <functional>

namespace Orvelle::Core::Ui {

/// What a ButtonController's click does with its action; `args` is the button's name.
class IButtonHandler {
public:
    virtual ~IButtonHandler() = default;
    virtual void Handle(std::function<void()> action, const std::any& args) = 0;
};

} // namespace Orvelle::Core::Ui
