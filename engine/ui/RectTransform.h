#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

#include <array>
#include <optional>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class LayoutGroup;
class LayoutElement;

/// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
///
/// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right). The size is
/// the anchors' span of the parent plus `SizeDelta`; the pivot (a fraction of the object's own
/// rectangle) sits at the anchor reference point plus `AnchoredPosition`. Units are canvas units:
/// the world position of a UI object is its place on the canvas (origin bottom-left, y up), and
/// screen pixels are canvas units times the canvas's scale factor.
///
/// The placement is kept in step eagerly: changing any setting, the parent, or the parent's rectangle
/// recomputes the rectangle and the local position at once, and children follow.
/// Create UI objects with `GameObject::CreateWith<RectTransform>(name, parent)`.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    /// Sets both anchors in one step.
    void SetAnchors(Vector2 min, Vector2 max);
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    /// Moves the pivot within the rectangle; the anchored position is kept, so the rectangle moves.
    void SetPivot(Vector2 value);
    /// The pivot's offset from the anchor reference point.
    [[nodiscard]] Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    /// The size beyond the anchors' span of the parent (the size itself when both anchors meet).
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);

    /// The lower-left corner's offset from the lower-left anchor.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// The upper-right corner's offset from the upper-right anchor.
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// Sets the size along one axis, keeping the anchors (adjusts `SizeDelta`).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the object to one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in local space (relative to the pivot), in canvas units.
    [[nodiscard]] Rect GetRect() const;
    /// The corners in canvas space (world): bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector2, 4> GetWorldCorners() const;
    /// The corners in screen pixels, in the same order.
    [[nodiscard]] std::array<Vector2, 4> GetScreenCorners() const;
    /// The screen-pixel rectangle that bounds the corners.
    [[nodiscard]] Rect GetScreenRect() const;
    /// The pivot's position in screen pixels.
    [[nodiscard]] Vector2 GetScreenPosition() const;
    /// A screen point in this object's local space (relative to its pivot), or nothing when the
    /// object's plane is seen edge-on.
    [[nodiscard]] std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    /// The anchored position that puts the pivot at `worldPosition` (canvas space) under the current
    /// parent, anchors and pivot.
    [[nodiscard]] Vector2 AnchoredPositionForWorldPosition(Vector3 worldPosition) const;
    /// True when the screen point falls inside the rectangle, edges included.
    [[nodiscard]] bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// The root canvas this object is drawn on, or nullptr.
    [[nodiscard]] Canvas* RootCanvas() const;
    /// Canvas units to screen pixels for this object (the root canvas's scale factor, else 1).
    [[nodiscard]] float ScaleFactor() const;

    // The UI components on this object, so per-frame walks need no component search. Those
    // components keep these up to date themselves.
    [[nodiscard]] Graphic* GetGraphic() const { return _graphic; }
    [[nodiscard]] CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    [[nodiscard]] Canvas* GetCanvas() const { return _canvas; }
    [[nodiscard]] RectMask* GetRectMask() const { return _rectMask; }
    [[nodiscard]] LayoutGroup* GetLayoutGroup() const { return _layoutGroup; }
    [[nodiscard]] LayoutElement* GetLayoutElement() const { return _layoutElement; }

    /// The RectTransform of an object, or nullptr when it has a plain transform.
    [[nodiscard]] static RectTransform* Of(const GameObject* object);
    [[nodiscard]] static RectTransform* Of(const Component* component);

protected:
    void Awake() override;
    void OnTransformChanged() override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class Canvas;
    friend class RectMask;
    friend class LayoutGroup;
    friend class LayoutElement;

    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
    /// Recomputes the rectangle and local position from the settings; children follow when the
    /// rectangle changed.
    void Recalculate();
    void EnsureComputed() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};

    Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector2 _appliedLocal; // the local position we last wrote
    ObjectHandle _lastParent;
    bool _computed = false;
    bool _applying = false;

    Graphic* _graphic = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Canvas* _canvas = nullptr;
    RectMask* _rectMask = nullptr;
    LayoutGroup* _layoutGroup = nullptr;
    LayoutElement* _layoutElement = nullptr;
};

} // namespace Engine
