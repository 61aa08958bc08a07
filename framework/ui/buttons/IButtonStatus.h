#pragma once

#include <string>

namespace Orvelle::Core::Ui {

/// Whether a ButtonController may show its "ad available" look; `key` is the button's name.
class IButtonStatus {
public:
    virtual ~IButtonStatus() = default;
    [[nodiscard]] virtual bool IsAllow(const std::string& key) = 0;
};

} // namespace Orvelle::Core::Ui
