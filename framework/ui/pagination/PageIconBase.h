#pragma once

#include "engine/core/Component.h"

#include <any>

namespace UI::Pagination {

/// One page's icon.
class PageIconBase : public Engine::Component {
public:
    [[nodiscard]] int PageIndex() const { return _pageIndex; }

    /// Shows whether its page is the current one; `data` comes from the icons controller.
    virtual void SetSelected(bool selected, const std::any& data) = 0;
    virtual void Init(int index) { _pageIndex = index; }

private:
    int _pageIndex = 0;
};

} // namespace UI::Pagination
