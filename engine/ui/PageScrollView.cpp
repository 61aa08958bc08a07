/*
 * Shows a row of pages by moving the content under the viewport. Drags, slides and jumps all go
 * through MoveTo, which clamps the position, kept in pages rather than units, and lays everything
 * out again. The chosen page changes at once through Choose, while the position catches up over
 * later Update calls. Dragging and sliding exclude each other: starting either one clears the
 * other's flag.
 */
#include "engine/ui/PageScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void PageScrollView::SetContent(RectTransform* content) {
    _content = content;
    MoveTo(static_cast<float>(_page));
}

int PageScrollView::PageCount() const {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return 0;
    }
    int count = 0;
    GameObject* object = content->GetGameObject();
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->Child(i);
        count += child->ActiveSelf() && RectTransform::Of(child) != nullptr ? 1 : 0;
    }
    return count;
}

float PageScrollView::PageWidth() const {
    RectTransform* viewport = RectTransform::Of(GetGameObject());
    return viewport != nullptr ? viewport->GetRect().width : 0.0f;
}

void PageScrollView::Layout() {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const float width = PageWidth();
    GameObject* object = content->GetGameObject();
    int index = 0;
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->Child(i);
        RectTransform* page = RectTransform::Of(child);
        if (!child->ActiveSelf() || page == nullptr) {
            continue;
        }
        page->SetAnchors({0, 0}, {0, 1});
        page->SetPivot({0, 0.5f});
        page->SetSizeDelta({width, 0});
        page->SetAnchoredPosition({static_cast<float>(index) * width, 0});
        ++index;
    }
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({static_cast<float>(index) * width, 0});
    // At width 300 and position 1.5 the content sits at -450, so page 1, placed at 300, appears at
    // -150 and page 2 at 150.
    content->SetAnchoredPosition({-_position * width, 0});
    _laidOutWidth = width;
    _laidOutCount = index;
}

void PageScrollView::MoveTo(float position) {
    const int count = PageCount();
    const float last = static_cast<float>(std::max(count - 1, 0));
    // Infinity and NaN go to page 0, since clamping would let NaN through; without pages the range
    // is 0 to 0.
    _position = std::isfinite(position) ? std::clamp(position, 0.0f, last) : 0.0f;
    Layout();
}

void PageScrollView::Choose(int page) {
    if (page == _page) {
        return;
    }
    // Stored first, so a listener that reads CurrentPage gets the new page.
    _page = page;
    PageChanged.Raise(page);
}

void PageScrollView::ScrollToPage(int page, bool animate) {
    const int count = PageCount();
    const int target = count > 0 ? std::clamp(page, 0, count - 1) : 0;
    // Ends a drag in progress: its further drag and end events are then ignored.
    _dragging = false;
    if (animate && _snapSeconds > 0.0f && static_cast<float>(target) != _position) {
        _sliding = true;
        _slideFrom = _position;
        _slideElapsed = 0.0f;
    } else {
        _sliding = false;
        MoveTo(static_cast<float>(target));
    }
    Choose(target);
}

void PageScrollView::OnBeginDrag(PointerEventData& /*eventData*/) {
    _dragging = true;
    _sliding = false;
}

// Converts pixels to pages: a delta of -60 at scale 2 and width 300 moves the view 0.1 page
// forward.
void PageScrollView::OnDrag(PointerEventData& eventData) {
    const float width = PageWidth();
    RectTransform* viewport = RectTransform::Of(GetGameObject());
    const float scale = viewport != nullptr ? viewport->ScaleFactor() : 1.0f;
    if (!_dragging || !(width > 0.0f) || !(scale > 0.0f)) {
        return;
    }
    // The pages follow the finger: dragging left shows the pages to the right.
    MoveTo(_position - eventData.delta.x / scale / width);
}

void PageScrollView::OnEndDrag(PointerEventData& /*eventData*/) {
    if (!_dragging) {
        return;
    }
    _dragging = false;
    // Halves round up here, so letting go at 1.5 slides to page 2.
    ScrollToPage(static_cast<int>(std::lround(_position)), true);
}

void PageScrollView::Update() {
    if (!_sliding) {
        if (PageWidth() != _laidOutWidth || PageCount() != _laidOutCount) {
            MoveTo(_position); // the viewport was resized, or pages came or went
        }
        return;
    }
    _slideElapsed += Time::UnscaledDeltaTime();
    const float t = Mathf::Clamp01(_slideElapsed / _snapSeconds);
    // Half the time covers 0.75 of the way, so a slide from page 0 to 2 is then already at 1.5.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const float target = static_cast<float>(_page);
    MoveTo(_slideFrom + (target - _slideFrom) * eased);
    if (t >= 1.0f) {
        _sliding = false;
        // Lands on the exact page, free of rounding from the interpolation.
        MoveTo(target);
    }
}

} // namespace Engine
