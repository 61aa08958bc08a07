/*
 * Works out the page count, holds the current page and passes changes on to the icons and arrows.
 * Init only stores its values, so InitialisePages has to follow before a new size shows. Stepping
 * goes through SetCurrentPage, which reaches the icons alone, and then raises the page change.
 */
#include "framework/ui/pagination/Pagination.h"

#include "engine/core/Debug.h"
#include "framework/ui/pagination/PageArrowsControllerBase.h"
#include "framework/ui/pagination/PageIconsControllerBase.h"

#include <algorithm>
#include <string>

namespace UI::Pagination {

void Pagination::SetControllers(PageIconsControllerBase* pageIconsController,
                                PageArrowsControllerBase* pageArrowsController) {
    _pageIconsController = static_cast<Engine::Component*>(pageIconsController);
    _pageArrowsControllerBase = static_cast<Engine::Component*>(pageArrowsController);
}

void Pagination::Init(int itemsOnPage, int elementsAmount, std::function<void()> onPageChanged) {
    if (itemsOnPage < 1) {
        Engine::Debug::LogWarning("A page needs at least one item, not " + std::to_string(itemsOnPage) +
                                  ": one item a page");
        // Both InitialisePages and GetPage divide by this value, so it must not be zero.
        itemsOnPage = 1;
    }
    _itemsOnPage = itemsOnPage;
    _elementsAmount = std::max(elementsAmount, 0);
    _onPageChanged = std::move(onPageChanged);
}

void Pagination::InitialisePages() {
    const int pages = _elementsAmount / _itemsOnPage;
    // With 6 a page, 13 elements give 13 / 6 = 2 with a remainder, so last index 2; 12 divide
    // evenly and give 2 - 1 = 1; 0 elements give -1, raised to 0.
    _maxPageIndex = std::max(_elementsAmount % _itemsOnPage == 0 ? pages - 1 : pages, 0);
    if (auto* icons = static_cast<PageIconsControllerBase*>(_pageIconsController.Get())) {
        icons->Init();
    }
    if (auto* arrows = static_cast<PageArrowsControllerBase*>(_pageArrowsControllerBase.Get())) {
        arrows->CheckPageButtons();
    }
}

int Pagination::GetPage(int index) const {
    return index / _itemsOnPage;
}

void Pagination::SetCurrentPage(int page) {
    _currentPage = page;
    if (auto* icons = static_cast<PageIconsControllerBase*>(_pageIconsController.Get())) {
        icons->UpdatePages(page);
    }
}

void Pagination::SetNextPage() {
    if (_currentPage < _maxPageIndex) {
        SetCurrentPage(_currentPage + 1);
        // The new page is already stored here, so the callback can read it from CurrentPage.
        if (_onPageChanged) {
            _onPageChanged();
        }
    }
}

void Pagination::SetPreviousPage() {
    if (_currentPage > 0) {
        SetCurrentPage(_currentPage - 1);
        if (_onPageChanged) {
            _onPageChanged();
        }
    }
}

} // namespace UI::Pagination
