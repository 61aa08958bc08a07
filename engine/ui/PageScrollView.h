#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Horizontal pages that snap, for tab screens. This object's rectangle is the viewport (pair it
/// with a RectMask); the content, a child of it, holds one page per active child. The view lays
/// the pages out itself whenever it moves, and each frame the viewport's width or the number of
/// pages changed: each page as large as the viewport, side by side from the left, page 0 first.
///
/// Dragging moves the pages with the finger, within the first and the last; on release the view
/// slides to the page nearest to where it was let go. ScrollToPage moves there from code, at once
/// or sliding. A slide lasts `SnapSeconds` of real time (unscaled) and eases out; a new drag stops
/// it where it is. `PageChanged` is raised once each time the page the view shows or slides to
/// changes, as soon as it is chosen.
class PageScrollView final : public Component,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content);

    /// The active children of the content.
    [[nodiscard]] int PageCount() const;
    /// The page shown, or slid to while a slide runs; 0 without pages.
    [[nodiscard]] int CurrentPage() const { return _page; }
    /// Where the view is, in pages: 0 shows page 0, 1.5 the middle of pages 1 and 2.
    [[nodiscard]] float Position() const { return _position; }
    /// Goes to `page` (clamped to the pages there are), sliding when `animate`.
    void ScrollToPage(int page, bool animate);

    [[nodiscard]] float SnapSeconds() const { return _snapSeconds; }
    void SetSnapSeconds(float seconds) { _snapSeconds = seconds; }
    [[nodiscard]] bool IsDragging() const { return _dragging; }
    [[nodiscard]] bool IsSliding() const { return _sliding; }

    /// The new page's index.
    Event<int> PageChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    [[nodiscard]] float PageWidth() const;
    /// Places the pages and the content for `_position`.
    void Layout();
    void MoveTo(float position);
    void Choose(int page);

    Ref<RectTransform> _content;
    float _position = 0.0f;
    int _page = 0;
    bool _dragging = false;
    bool _sliding = false;
    float _slideFrom = 0.0f;
    float _slideElapsed = 0.0f;
    float _snapSeconds = 0.25f;
    float _laidOutWidth = -1.0f;
    int _laidOutCount = -1;
};

} // namespace Engine
