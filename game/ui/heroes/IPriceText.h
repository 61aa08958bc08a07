#pragma once

#include <string>

namespace UI::Heroes {

/// A view that shows a price text.
class IPriceText {
public:
    virtual ~IPriceText() = default;
    virtual void SetPriceText(const std::string& text) = 0;
};

} // namespace UI::Heroes
