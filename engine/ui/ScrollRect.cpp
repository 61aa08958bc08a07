/*
 * Scrolls a content rectangle by shifting its anchored position within a viewport. Bounds measures
 * both rectangles in the viewport's space, and both drags and SetNormalizedPosition end in
 * MoveContent, which limits the shift, applies it and raises OnValueChanged. Nothing about the
 * scroll position is stored: NormalizedPosition is worked out afresh from the current rectangles,
 * so it also follows layout changes made elsewhere.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return RectTransform::Of(GetGameObject());
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    RectTransform* c = _content.Get();
    RectTransform* v = Viewport();
    if (c == nullptr || v == nullptr) {
        return false;
    }
    view = v->GetRect();
    // The corners come in world space, so each is taken into the viewport's space before the
    // smallest enclosing box is built. That makes the result comparable with `view` whatever the
    // parents' transforms are.
    auto corners = c->GetWorldCorners();
    Vector2 lo = v->InverseTransformPoint(corners[0]).XY();
    Vector2 hi = lo;
    for (const Vector2& corner : corners) {
        Vector2 p = v->InverseTransformPoint(corner).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    content = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    return true;
}

void ScrollRect::MoveContent(Vector2 delta, bool enabledAxesOnly) {
    Rect content;
    Rect view;
    RectTransform* c = _content.Get();
    if (!Bounds(content, view)) {
        return;
    }
    // With content from -50 to 250 and a view from 0 to 100, `d` is held in [-150, 50], so a drag
    // of 80 moves 50. The early return also keeps the clamp's lower bound from exceeding its upper
    // one.
    auto limit = [](float d, float cMin, float cMax, float vMin, float vMax) {
        if (cMax - cMin <= vMax - vMin) {
            return 0.0f; // fits: nothing to scroll
        }
        // After the move the content must still cover the view: cMin + d <= vMin, cMax + d >= vMax.
        return std::clamp(d, vMax - cMax, vMin - cMin);
    };
    bool horizontal = _horizontal || !enabledAxesOnly;
    bool vertical = _vertical || !enabledAxesOnly;
    Vector2 move{horizontal ? limit(delta.x, content.XMin(), content.XMax(), view.XMin(), view.XMax()) : 0.0f,
                 vertical ? limit(delta.y, content.YMin(), content.YMax(), view.YMin(), view.YMax()) : 0.0f};
    // A drag pushed against an end comes out as zero here, so listeners hear nothing.
    if (move == Vector2::Zero()) {
        return;
    }
    // The content is assumed to be a child of the viewport, unrotated and unscaled relative to it.
    c->SetAnchoredPosition(c->AnchoredPosition() + move);
    OnValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect content;
    Rect view;
    if (!Bounds(content, view)) {
        return Vector2::Zero();
    }
    auto axis = [](float cMin, float cMax, float vMin, float vMax) {
        // The range is the length that cannot be seen at once. Content from -50 to 250 in a view
        // from 0 to 100 has a range of 200 and a position of 50 / 200 = 0.25.
        float range = (cMax - cMin) - (vMax - vMin);
        return range > 0.0f ? std::clamp((vMin - cMin) / range, 0.0f, 1.0f) : 0.0f;
    };
    return {axis(content.XMin(), content.XMax(), view.XMin(), view.XMax()),
            axis(content.YMin(), content.YMax(), view.YMin(), view.YMax())};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Rect content;
    Rect view;
    if (!Bounds(content, view)) {
        return;
    }
    auto target = [](float n, float cMin, float cMax, float vMin, float vMax) {
        float range = (cMax - cMin) - (vMax - vMin);
        // A NaN would pass through the clamp below into the content's position, so a non-finite
        // value leaves its axis where it is.
        if (range <= 0.0f || !std::isfinite(n)) {
            return 0.0f;
        }
        // Move so that vMin - cMin' equals n * range.
        return (vMin - std::clamp(n, 0.0f, 1.0f) * range) - cMin;
    };
    Vector2 delta{target(position.x, content.XMin(), content.XMax(), view.XMin(), view.XMax()),
                  target(position.y, content.YMin(), content.YMax(), view.YMin(), view.YMax())};
    MoveContent(delta, false);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) {
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging) {
        return;
    }
    RectTransform* v = Viewport();
    // Pointer movement is divided by the scale to get viewport units: at scale 2, a movement of 10
    // shifts the content by 5. A scale that is not positive leaves the delta unscaled.
    float scale = v != nullptr ? v->ScaleFactor() : 1.0f;
    MoveContent(scale > 0.0f ? eventData.delta / scale : eventData.delta, true);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    _dragging = false;
}

} // namespace Engine
