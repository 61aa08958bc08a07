/*
 * Flattens canvas hierarchies into batches of draw items, and answers pointer queries from the
 * same items so that hits agree with what is drawn. A build clears the old list, walks each canvas
 * depth first with an inherited state (placement, group, clip and raycasting), and then sorts the
 * batches by sorting order. Items are stored back to front, so raycasts read them in reverse.
 * Queries see the hierarchy as it was at the last build.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {
/// The x and y rows of an affine map to canvas space: an overlay never needs the z row.
struct Affine2 {
    float m[2][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}};

    static Affine2 FromMatrix(const Matrix4x4& matrix) {
        Affine2 a;
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c) {
                a.m[r][c] = matrix.At(r, c);
            }
        }
        return a;
    }

    /// This map followed by a child's translation, rotation and scale.
    [[nodiscard]] Affine2 Then(Vector3 p, Quaternion q, Vector3 s) const {
        Affine2 out;
        if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) {
            for (int r = 0; r < 2; ++r) {
                out.m[r][0] = m[r][0] * s.x;
                out.m[r][1] = m[r][1] * s.y;
                out.m[r][2] = m[r][2] * s.z;
                out.m[r][3] = m[r][0] * p.x + m[r][1] * p.y + m[r][2] * p.z + m[r][3];
            }
            return out;
        }
        Matrix4x4 local = Matrix4x4::TRS(p, q, s);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c) {
                float v = m[r][0] * local.At(0, c) + m[r][1] * local.At(1, c) + m[r][2] * local.At(2, c);
                // The local matrix is affine, so this map's own translation enters the last column
                // only.
                out.m[r][c] = c == 3 ? v + m[r][3] : v;
            }
        }
        return out;
    }

    // Maps a point in the rectangle's own plane, where z is 0, so the z column drops out.
    [[nodiscard]] Vector2 Point(float x, float y) const {
        return {m[0][0] * x + m[0][1] * y + m[0][3], m[1][0] * x + m[1][1] * y + m[1][3]};
    }

    // Scales the translation along with the axes, turning canvas units into output pixels.
    [[nodiscard]] Affine2 Scaled(float scale) const {
        Affine2 out = *this;
        for (auto& row : out.m) {
            for (float& v : row) {
                v *= scale;
            }
        }
        return out;
    }

    /// As a full matrix for the renderer: x and y as mapped, z kept.
    [[nodiscard]] Matrix4x4 ToMatrix() const {
        Matrix4x4 matrix;
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c) {
                matrix.At(r, c) = m[r][c];
            }
        }
        return matrix;
    }
};
} // namespace

// What a parent hands down to its children. Each Walk changes its own copy, so a group or mask
// affects its descendants but not its siblings.
struct UiDrawList::WalkState {
    Affine2 world;
    float scale = 1.0f;
    CanvasGroup::State group;
    bool raycaster = false;
    bool clipped = false;
    Rect clip;
};

namespace {
// Goes around the outline, so that neighbours in the array share an edge. Hits depends on this
// order.
std::array<Vector2, 4> Corners(const Affine2& m, const Rect& r) {
    return {m.Point(r.XMin(), r.YMin()), m.Point(r.XMin(), r.YMax()), m.Point(r.XMax(), r.YMax()),
            m.Point(r.XMax(), r.YMin())};
}

// The smallest upright box around the four corners; for a rotated quad it is larger than the quad.
Rect Bounds(const std::array<Vector2, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The sign tells on which side of the line from a to b the point lies, and 0 means on it. For a =
// (0, 0), b = (1, 0) and p = (0, 1) it is 1.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
} // namespace

size_t UiDrawList::ItemCount() const {
    size_t n = 0;
    for (const auto& batch : _batches) {
        n += batch.items.size();
    }
    return n;
}

// Takes a spare batch when there is one, to reuse its item storage. The caller gets an index and
// not a reference, because a nested canvas can add a batch in mid-walk and make the vector
// reallocate.
size_t UiDrawList::AddBatch(Canvas* canvas, int sortingOrder, float scaleFactor) {
    if (!_spare.empty()) {
        _batches.push_back(std::move(_spare.back()));
        _spare.pop_back();
    } else {
        _batches.emplace_back();
    }
    UiCanvasBatch& batch = _batches.back();
    batch.canvas = canvas;
    batch.sortingOrder = sortingOrder;
    batch.scaleFactor = scaleFactor;
    batch.items.clear();
    return _batches.size() - 1;
}

// Moves the batches to the spare list instead of destroying them, so rebuilding every frame
// allocates less.
void UiDrawList::Clear() {
    for (auto& batch : _batches) {
        batch.items.clear();
        _spare.push_back(std::move(batch));
    }
    _batches.clear();
}

void UiDrawList::BuildWorldCanvas(Canvas* canvas) {
    Clear();
    RectTransform* rt = canvas != nullptr ? canvas->GetRectTransform() : nullptr;
    if (rt == nullptr) {
        return;
    }
    const Rect r = rt->GetRect();
    WalkState state;
    // Puts the corner at the rectangle's minimum on the origin. A rectangle from -100 to 100 is
    // shifted by 100, and at 2 pixels per unit spans 0 to 400.
    state.world.m[0][3] = -r.XMin();
    state.world.m[1][3] = -r.YMin();
    state.scale = canvas->PixelsPerUnit();
    size_t batch = AddBatch(canvas, canvas->SortingOrder(), state.scale);
    // The last argument leaves out the canvas's own position, rotation and scale, so the list is
    // relative to the canvas wherever it stands in the world.
    Walk(canvas->GetGameObject(), rt, state, batch, true, false);
    std::stable_sort(_batches.begin(), _batches.end(), [](const UiCanvasBatch& a, const UiCanvasBatch& b) {
        return a.sortingOrder < b.sortingOrder;
    });
}

void UiDrawList::Build() {
    Clear();
    for (Canvas* root : Canvas::RootCanvases()) {
        if (root->IsWorldSpace()) {
            continue;
        }
        RectTransform* rt = root->GetRectTransform();
        WalkState state;
        // The walk applies the root's own placement itself, so it starts from the parent's matrix;
        // using the root's would apply it twice.
        if (Transform* parent = rt->Parent()) {
            state.world = Affine2::FromMatrix(parent->LocalToWorldMatrix());
        }
        state.scale = root->ScaleFactor();
        size_t batch = AddBatch(root, root->SortingOrder(), state.scale);
        Walk(root->GetGameObject(), rt, state, batch, true);
    }
    // Sorting waits until the walks are done, as they address batches by index. The stable sort
    // keeps canvases of equal order in the order they were added.
    std::stable_sort(_batches.begin(), _batches.end(), [](const UiCanvasBatch& a, const UiCanvasBatch& b) {
        return a.sortingOrder < b.sortingOrder;
    });
}

void UiDrawList::Walk(GameObject* object, RectTransform* rect, const WalkState& parent, size_t batch,
                      bool batchRoot, bool ownPlacement) {
    if (Canvas* canvas = rect->GetCanvas(); canvas != nullptr && canvas->Enabled()) {
        // A nested canvas with its own sorting restarts on the same object with a new batch. It
        // passes on the parent's state unchanged, so placement is applied once and outer clips and
        // groups still hold; `batchRoot` stops it from branching here again.
        if (!batchRoot && canvas->OverrideSorting()) {
            size_t nested = AddBatch(canvas, canvas->SortingOrder(), parent.scale);
            Walk(object, rect, parent, nested, true);
            return;
        }
    }
    WalkState state = parent;
    if (ownPlacement) {
        state.world = parent.world.Then(rect->LocalPosition(), rect->LocalRotation(), rect->LocalScale());
    }
    if (Canvas* canvas = rect->GetCanvas(); canvas != nullptr && canvas->Enabled()) {
        auto* raycaster = object->GetComponent<GraphicRaycaster>();
        // The nearest enabled canvas decides: one without an enabled raycaster turns hits off for
        // its subtree, even under a canvas that has one.
        state.raycaster = raycaster != nullptr && raycaster->Enabled();
    }
    if (CanvasGroup* group = rect->GetCanvasGroup(); group != nullptr && group->Enabled()) {
        state.group = group->Combine(state.group);
    }
    Graphic* graphic = rect->GetGraphic();
    RectMask* mask = rect->GetRectMask();
    bool masks = mask != nullptr && mask->Enabled();
    if ((graphic != nullptr && graphic->Enabled()) || masks) {
        // Scaled for this item only. `state.world` stays in canvas units, otherwise the scale
        // would multiply again at each level.
        Affine2 toScreen = state.world.Scaled(state.scale);
        auto corners = Corners(toScreen, rect->GetRect());
        Rect bounds = Bounds(corners);
        if (graphic != nullptr && graphic->Enabled()) {
            UiDrawItem item;
            item.graphic = graphic;
            item.rect = rect;
            item.localToScreen = toScreen.ToMatrix();
            item.corners = corners;
            item.bounds = bounds;
            item.tint = graphic->TintColor();
            item.groupAlpha = state.group.alpha;
            item.color = graphic->GetColor() * item.tint;
            item.color.a *= state.group.alpha;
            item.clipped = state.clipped;
            item.clipRect = state.clip;
            // A culled item stays in the list, marked, instead of being left out.
            item.culled = state.clipped && !bounds.Overlaps(state.clip);
            item.raycastable = graphic->RaycastTarget() && state.raycaster && state.group.blocksRaycasts;
            item.interactable = state.group.interactable;
            _batches[batch].items.push_back(item);
        }
        if (masks) {
            // Set after the object's own item is stored, so a mask clips its children but not its
            // own graphic. Nested masks narrow the clip to their overlap, and a rotated mask clips
            // to its upright bounds.
            state.clip = state.clipped ? Rect::Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
    }
    // Children follow their parent in the batch and so lie over it. A child without a
    // RectTransform ends the walk there, along with everything below it.
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->Child(i);
        if (!child->ActiveSelf()) {
            continue;
        }
        if (RectTransform* childRect = RectTransform::Of(child)) {
            Walk(child, childRect, state, batch, false);
        }
    }
}

bool UiDrawList::Hits(const UiDrawItem& item, Vector2 p) const {
    // The cheap box tests come first and reject most points before the edge test.
    if (!item.raycastable || !item.bounds.Contains(p)) {
        return false;
    }
    if (item.clipped && !item.clipRect.Contains(p)) {
        return false;
    }
    // Inside the (possibly rotated) quad: on the same side of every edge. A mirrored quad winds the
    // other way, so either sign is accepted as long as all agree.
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        float c =
            Cross(item.corners[static_cast<size_t>(i)], item.corners[static_cast<size_t>((i + 1) % 4)], p);
        // A value of exactly 0 sets neither flag, so a point on an edge counts as inside.
        anyPositive |= c > 0.0f;
        anyNegative |= c < 0.0f;
    }
    // In a quad collapsed to a line or point the cross products can all be 0, so the bounds must
    // also have a real width and height.
    return !(anyPositive && anyNegative) && item.bounds.width > 0.0f && item.bounds.height > 0.0f;
}

// Reads batches and items backwards, which lists the hits from topmost to bottommost.
std::vector<UiRaycastHit> UiDrawList::RaycastAll(Vector2 screenPoint) const {
    std::vector<UiRaycastHit> hits;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        for (auto item = batch->items.rbegin(); item != batch->items.rend(); ++item) {
            if (Hits(*item, screenPoint)) {
                hits.push_back({item->graphic->GetGameObject(), item->graphic, batch->canvas,
                                batch->sortingOrder, screenPoint});
            }
        }
    }
    return hits;
}

// Must read in the same order as RaycastAll, so that its answer equals the first hit there; it
// stops at that hit and builds no list.
std::optional<UiRaycastHit> UiDrawList::RaycastTop(Vector2 screenPoint) const {
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        for (auto item = batch->items.rbegin(); item != batch->items.rend(); ++item) {
            if (Hits(*item, screenPoint)) {
                return UiRaycastHit{item->graphic->GetGameObject(), item->graphic, batch->canvas,
                                    batch->sortingOrder, screenPoint};
            }
        }
    }
    return std::nullopt;
}

} // namespace Engine
