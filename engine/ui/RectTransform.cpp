/*
 * Places a UI rectangle by turning anchors, pivot, size delta and anchored position into a local
 * rectangle and a local position. Setters store a value and call Recalculate, which reads the
 * parent's rectangle, writes the position through Transform and descends into the children when
 * the rectangle changed. Moves made directly on the transform arrive in OnTransformChanged, which
 * works the anchored position back out of the local one; _applying and _appliedLocal tell the two
 * directions apart. Screen queries work in canvas space and convert with the root canvas's scale
 * factor.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/ui/Canvas.h"

#include <typeinfo>

namespace Engine {

namespace {
int Index(RectTransform::Axis axis) {
    return static_cast<int>(axis);
}
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

RectTransform* RectTransform::Of(const GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    // The class is final, so comparing the exact type answers what a dynamic cast would, cheaply:
    // the per-frame walks ask this for every UI object.
    Transform* transform = object->GetTransform();
    return typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

RectTransform* RectTransform::Of(const Component* component) {
    return component != nullptr ? Of(component->GetGameObject()) : nullptr;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // An equal value is skipped only once a rectangle has been computed; before that, even setting
    // the default has to trigger the first calculation. The other setters follow the same rule.
    if (value == _anchorMin && _computed) {
        return;
    }
    _anchorMin = value;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == _anchorMax && _computed) {
        return;
    }
    _anchorMax = value;
    Recalculate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax && _computed) {
        return;
    }
    _anchorMin = min;
    _anchorMax = max;
    Recalculate();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == _pivot && _computed) {
        return;
    }
    _pivot = value;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (value == _anchoredPosition && _computed) {
        return;
    }
    _anchoredPosition = value;
    Recalculate();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == _sizeDelta && _computed) {
        return;
    }
    _sizeDelta = value;
    Recalculate();
}

// With an anchored position of 10, a size delta of 100 and a pivot of 0.5 on one axis, this gives
// 10 - 50 = -40, and OffsetMax gives 10 + 50 = 60.
Vector2 RectTransform::OffsetMin() const {
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moving this corner inwards shrinks the size, and the anchored position takes the share that
    // keeps OffsetMax where it was. From size 100, pivot 0.5 and position 0, setting -30 gives
    // offset 20, size 80 and position 10: the corners are then at -30 and 50.
    Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    Recalculate();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // Mirror of SetOffsetMin: the size grows by the offset, and the pivot's share of it keeps
    // OffsetMin fixed.
    Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = Index(axis);
    Vector2 parentSize = ParentRect().Size();
    Vector2 sizeDelta = _sizeDelta;
    // The anchors already contribute their span of the parent, so only the rest goes into the size
    // delta: a parent 400 wide with anchors 0.25 and 0.75 spans 200, so size 300 needs 100.
    At(sizeDelta, a) = size - At(parentSize, a) * (At(_anchorMax, a) - At(_anchorMin, a));
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    bool fromMax = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    Vector2 anchorMin = _anchorMin;
    Vector2 anchorMax = _anchorMax;
    Vector2 sizeDelta = _sizeDelta;
    Vector2 anchored = _anchoredPosition;
    At(anchorMin, a) = anchor;
    At(anchorMax, a) = anchor;
    At(sizeDelta, a) = size;
    float pivot = At(_pivot, a);
    // The position is that of the pivot, not of the edge. For the right edge with inset 10, size
    // 100 and pivot 0.5 it is -10 - 50 = -60, which leaves the object's right side at -10.
    At(anchored, a) = fromMax ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    if (anchorMin == _anchorMin && anchorMax == _anchorMax && sizeDelta == _sizeDelta &&
        anchored == _anchoredPosition && _computed) {
        return;
    }
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchored;
    Recalculate();
}

Rect RectTransform::GetRect() const {
    EnsureComputed();
    return _rect;
}

Rect RectTransform::ParentRect() const {
    // GetRect computes the parent first if needed, so a request from a deep child settles its
    // uncomputed UI ancestors on the way.
    if (RectTransform* parent = Of(GetGameObject()->Parent())) {
        return parent->GetRect();
    }
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The reference point lies between the anchors at the pivot's fraction: anchors 0 and 1 with
    // pivot 0.5 give the parent's centre. When both anchors meet, the pivot has no influence.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

void RectTransform::EnsureComputed() const {
    if (!_computed) {
        const_cast<RectTransform*>(this)->Recalculate();
    }
}

void RectTransform::Recalculate() {
    // Without a game object there is no parent to measure. The settings stay stored and _computed
    // stays false, so a later query or Awake does the work.
    if (GetGameObject() == nullptr) {
        return;
    }
    Rect parentRect = ParentRect();
    Vector2 size = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the local origin, so a 100 by 40 rectangle with pivot (0.5, 0) starts at x =
    // -50, y = 0.
    Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    Vector2 local = AnchorReference(parentRect) + _anchoredPosition;

    bool rectChanged = !_computed || rect != _rect;
    // The cache is filled before the position is written and the children are visited, because
    // children read it through ParentRect.
    _rect = rect;
    _computed = true;
    if (Transform* parent = Parent()) {
        _lastParent = parent->Handle();
    } else {
        _lastParent = {};
    }
    Vector3 current = LocalPosition();
    _appliedLocal = local;
    if (current.x != local.x || current.y != local.y) {
        // The flag keeps OnTransformChanged from treating this write as an outside move and
        // deriving the anchored position from it again.
        _applying = true;
        SetLocalPosition({local.x, local.y, current.z});
        _applying = false;
    }
    // Children depend on this rectangle but not on its position, so a pure move stops here. A
    // child with a plain transform ends the descent on its branch.
    if (rectChanged) {
        GameObject* self = GetGameObject();
        for (size_t i = 0; i < self->ChildCount(); ++i) {
            if (RectTransform* child = Of(self->Child(i))) {
                child->Recalculate();
            }
        }
    }
}

void RectTransform::Awake() {
    Recalculate();
}

void RectTransform::OnTransformChanged() {
    if (_applying || GetGameObject() == nullptr) {
        return;
    }
    Vector3 local = LocalPosition();
    if (local.x != _appliedLocal.x || local.y != _appliedLocal.y) {
        // The local or world position was set directly (or kept across a reparent): the anchored
        // position follows it.
        _anchoredPosition = local.XY() - AnchorReference(ParentRect());
    }
    Transform* parent = Parent();
    ObjectHandle parentHandle = parent != nullptr ? parent->Handle() : ObjectHandle{};
    // A new parent means new anchor references even when the local position is unchanged. Changes
    // to rotation, scale or z alone meet none of these conditions and cost no recalculation.
    if (parentHandle != _lastParent || local.x != _appliedLocal.x || local.y != _appliedLocal.y ||
        !_computed) {
        Recalculate();
    }
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    // GetRect comes before the matrix because it may still write the local position that the
    // matrix depends on.
    Rect r = GetRect();
    Matrix4x4 m = LocalToWorldMatrix();
    auto point = [&](float x, float y) { return m.MultiplyPoint3x4({x, y, 0.0f}).XY(); };
    return {point(r.XMin(), r.YMin()), point(r.XMin(), r.YMax()), point(r.XMax(), r.YMax()),
            point(r.XMax(), r.YMin())};
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    auto corners = GetWorldCorners();
    float scale = ScaleFactor();
    for (auto& c : corners) {
        c = c * scale;
    }
    return corners;
}

Rect RectTransform::GetScreenRect() const {
    auto c = GetScreenCorners();
    // Under rotation, whichever corner can be the extreme one, so all four are compared, starting
    // from the first.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Vector2 RectTransform::GetScreenPosition() const {
    EnsureComputed();
    return Position().XY() * ScaleFactor();
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    EnsureComputed();
    float scale = ScaleFactor();
    // A scale of zero or less cannot be divided by; the point is then taken as canvas units.
    Vector2 canvasPoint = scale > 0.0f ? screenPoint / scale : screenPoint;
    Matrix4x4 inverse = WorldToLocalMatrix();
    Vector3 origin = inverse.MultiplyPoint3x4({canvasPoint.x, canvasPoint.y, 0.0f});
    Vector3 direction = inverse.MultiplyVector(Vector3::Forward());
    // The point is treated as a ray along the canvas's z axis, brought into local space. If it
    // runs almost parallel to the local plane z = 0, there is no usable intersection.
    if (std::abs(direction.z) < 1e-6f) {
        return std::nullopt;
    }
    // Solves origin.z + t * direction.z = 0; origin.z = 2 and direction.z = 1 give t = -2.
    float t = -origin.z / direction.z;
    return Vector2{origin.x + direction.x * t, origin.y + direction.y * t};
}

Vector2 RectTransform::AnchoredPositionForWorldPosition(Vector3 worldPosition) const {
    Transform* parent = Parent();
    Vector3 local = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    return local.XY() - AnchorReference(ParentRect());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    auto local = ScreenPointToLocalPoint(screenPoint);
    return local.has_value() && GetRect().Contains(*local);
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // The walk goes on to the top instead of stopping at the first match, so the outermost enabled
    // canvas wins over nested ones.
    for (const GameObject* object = GetGameObject(); object != nullptr; object = object->Parent()) {
        if (RectTransform* rt = Of(object)) {
            if (rt->_canvas != nullptr && rt->_canvas->Enabled()) {
                root = rt->_canvas;
            }
        }
    }
    return root;
}

float RectTransform::ScaleFactor() const {
    Canvas* root = RootCanvas();
    return root != nullptr ? root->ScaleFactor() : 1.0f;
}

} // namespace Engine
