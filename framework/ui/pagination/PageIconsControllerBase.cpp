/*
 * Builds the row of page icons and keeps their selection in step with the current page. Init
 * empties the row, makes one icon per page from the template and ends in UpdatePages, which
 * Pagination also calls directly when its page changes. What selection looks like is left to
 * subclasses, through the data they return for each icon.
 */
#include "framework/ui/pagination/PageIconsControllerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/ui/pagination/PageIconBase.h"
#include "framework/ui/pagination/Pagination.h"

namespace UI::Pagination {

void PageIconsControllerBase::Set(Engine::ObjectTemplate pageIconTemplate, Engine::RectTransform* root,
                                  bool showPageIconIfSinglePage) {
    _pageIconTemplate = std::move(pageIconTemplate);
    _root = root;
    _showPageIconIfSinglePage = showPageIconIfSinglePage;
}

void PageIconsControllerBase::Awake() {
    _pagination = GetComponent<Pagination>();
}

// Asked before the object first woke (set up while hidden), it looks for it now.
Pagination* PageIconsControllerBase::OwnPagination() {
    if (_pagination.Get() == nullptr) {
        _pagination = GetComponent<Pagination>();
    }
    return _pagination.Get();
}

void PageIconsControllerBase::Init() {
    if (Engine::RectTransform* root = _root.Get()) {
        Orvelle::Core::Extensions::TransformExtensions::Clear(*root);
    }
    // Dropped before the early return, so a list that shrinks to a single page keeps no refs to
    // its old icons.
    PageIcons.clear();
    Pagination* pagination = OwnPagination();
    if (pagination == nullptr || (pagination->MaxPageIndex() == 0 && !_showPageIconIfSinglePage)) {
        return;
    }
    // The bound is the last index, not a count: a MaxPageIndex of 2 gives icons 0, 1 and 2.
    for (int index = 0; index <= pagination->MaxPageIndex(); ++index) {
        if (PageIconBase* icon = CreatePageIcon()) {
            // The index must be set before UpdatePages below, which compares it with the current
            // page.
            icon->Init(index);
            PageIcons.emplace_back(icon);
        }
    }
    UpdatePages(pagination->CurrentPage());
}

void PageIconsControllerBase::UpdatePages(int currentPage) {
    for (const Engine::Ref<PageIconBase>& ref : PageIcons) {
        PageIconBase* icon = ref.Get();
        if (icon == nullptr) {
            continue;
        }
        const bool selected = icon->PageIndex() == currentPage;
        icon->SetSelected(selected, GetDataToUpdatePages(selected));
    }
}

PageIconBase* PageIconsControllerBase::CreatePageIcon() {
    Engine::RectTransform* root = _root.Get();
    if (root == nullptr || !_pageIconTemplate.IsSet()) {
        return nullptr;
    }
    return Engine::Instantiate(_pageIconTemplate, root)->GetComponent<PageIconBase>();
}

} // namespace UI::Pagination
