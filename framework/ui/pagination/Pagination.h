#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace UI::Pagination {

class PageArrowsControllerBase;
class PageIconsControllerBase;

/// A list shown a page at a time: which page is current and how many there are, with optional
/// previous/next arrows and page icons on the same object.
///
///     pagination->Init(6, heroes.size(), [&] { ShowPage(pagination->CurrentPage()); });
///     pagination->InitialisePages();
class Pagination : public Engine::Component {
public:
    /// The index of the last page.
    [[nodiscard]] int MaxPageIndex() const { return _maxPageIndex; }

    void SetControllers(PageIconsControllerBase* pageIconsController,
                        PageArrowsControllerBase* pageArrowsController);

    /// Keeps the three values; the pages are not counted again and the current page stays. Fewer
    /// than one item a page counts as one, with a warning.
    void Init(int itemsOnPage, int elementsAmount, std::function<void()> onPageChanged);
    /// Counts the pages (at least one), then sets up the icons and the arrows.
    void InitialisePages();
    /// The page element `index` is on.
    [[nodiscard]] int GetPage(int index) const;

    [[nodiscard]] int CurrentPage() const { return _currentPage; }
    /// Stores the page (unclamped) and updates the icons; raises nothing.
    void SetCurrentPage(int page);
    /// The next or previous page, raising the page change; nothing past either end.
    void SetNextPage();
    void SetPreviousPage();

private:
    // Components of this object; kept as their engine base so this header needs neither class.
    Engine::Ref<Engine::Component> _pageIconsController;
    Engine::Ref<Engine::Component> _pageArrowsControllerBase;
    std::function<void()> _onPageChanged;
    int _itemsOnPage = 1;
    int _elementsAmount = 0;
    int _currentPage = 0;
    int _maxPageIndex = 0;
};

} // namespace UI::Pagination
