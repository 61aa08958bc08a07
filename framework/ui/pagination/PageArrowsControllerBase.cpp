/*
 * Connects two arrow buttons to the Pagination on the same object and hides an arrow that has no
 * page to lead to. A click moves the page and then runs CheckPageButtons, so the arrows match the
 * new position. SetButtons has to come before Start, which subscribes to the buttons set at that
 * moment.
 */
#include "framework/ui/pagination/PageArrowsControllerBase.h"

#include "engine/core/GameObject.h"
#include "framework/ui/pagination/Pagination.h"

namespace UI::Pagination {

void PageArrowsControllerBase::SetButtons(Engine::Button* prevButton, Engine::Button* nextButton) {
    _prevButton = prevButton;
    _nextButton = nextButton;
}

void PageArrowsControllerBase::Awake() {
    _pagination = GetComponent<Pagination>();
}

// Asked before the object first woke (set up while hidden), it looks for it now.
Pagination* PageArrowsControllerBase::OwnPagination() {
    if (_pagination.Get() == nullptr) {
        _pagination = GetComponent<Pagination>();
    }
    return _pagination.Get();
}

void PageArrowsControllerBase::Start() {
    if (Engine::Button* prev = _prevButton.Get()) {
        _prevClick = prev->OnClick.Subscribe([this] { SelectPreviousPage(); });
    }
    if (Engine::Button* next = _nextButton.Get()) {
        _nextClick = next->OnClick.Subscribe([this] { SelectNextPage(); });
    }
}

void PageArrowsControllerBase::OnDestroy() {
    // The click callbacks hold a bare pointer to this controller, so they are dropped before it
    // goes away; the buttons may live longer.
    _prevClick.Reset();
    _nextClick.Reset();
}

void PageArrowsControllerBase::CheckPageButtons() {
    Pagination* pagination = OwnPagination();
    if (pagination == nullptr) {
        return;
    }
    // MaxPageIndex is the last index, not a count. With three pages it is 2: page 0 shows only
    // next, page 1 both, page 2 only previous.
    const bool single = pagination->MaxPageIndex() == 0;
    if (Engine::Button* prev = _prevButton.Get()) {
        prev->GetGameObject()->SetActive(!single && pagination->CurrentPage() != 0);
    }
    if (Engine::Button* next = _nextButton.Get()) {
        next->GetGameObject()->SetActive(!single && pagination->CurrentPage() != pagination->MaxPageIndex());
    }
}

void PageArrowsControllerBase::SelectPreviousPage() {
    if (Pagination* pagination = OwnPagination()) {
        pagination->SetPreviousPage();
    }
    CheckPageButtons();
}

void PageArrowsControllerBase::SelectNextPage() {
    if (Pagination* pagination = OwnPagination()) {
        pagination->SetNextPage();
    }
    CheckPageButtons();
}

} // namespace UI::Pagination
