#pragma once

#include "engine/core/Color.h"
#include "framework/ui/pagination/PageIconsControllerBase.h"

namespace UI::Pagination::Example {

/// Hands each page icon the active colour when its page is current, else the other one.
class PageIconsController : public PageIconsControllerBase {
public:
    void SetColors(Engine::Color activeColor, Engine::Color nonActiveColor) {
        _activeColor = activeColor;
        _nonActiveColor = nonActiveColor;
    }

protected:
    [[nodiscard]] std::any GetDataToUpdatePages(bool selected) const override {
        return selected ? _activeColor : _nonActiveColor;
    }

private:
    Engine::Color _activeColor = Engine::Color::White();
    Engine::Color _nonActiveColor{1.0f, 1.0f, 1.0f, 0.35f};
};

} // namespace UI::Pagination::Example
