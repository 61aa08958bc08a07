#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Moves a content rectangle inside a viewport (pair it with a RectMask on the viewport). Dragging
/// moves the content along the enabled axes, kept so that content larger than the viewport always
/// covers it; content that fits does not move. Code may also place it with SetNormalizedPosition.
/// The drag handlers are virtual so that a locked list can override them to do nothing.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    /// The visible area; this object's rectangle unless set.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    [[nodiscard]] bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    [[nodiscard]] bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }

    /// Per axis, 0 shows the content's left or bottom end, 1 its right or top end; 0 on an axis whose
    /// content fits the viewport. Setting it moves the content on both axes, whatever the drag axes.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    /// Raised with the normalized position whenever the content moves.
    Event<Vector2> OnValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    [[nodiscard]] bool IsDragging() const { return _dragging; }

private:
    /// The content's and the viewport's rectangles in the viewport's space.
    bool Bounds(Rect& content, Rect& view) const;
    /// Moves the content by `delta` (viewport units), kept in range; drags keep to the enabled axes.
    void MoveContent(Vector2 delta, bool enabledAxesOnly);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
};

} // namespace Engine
