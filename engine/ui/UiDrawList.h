#pragma once

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

/// One graphic as the renderer draws it this frame. All positions are in screen pixels
/// (origin bottom-left, y up).
struct UiDrawItem {
    Graphic* graphic = nullptr; ///< an Image, RawImage, Text or another graphic; valid for this frame
    RectTransform* rect = nullptr;
    /// Maps points of the graphic's local space (its rect, fill polygon; z = 0) to screen pixels in x, y.
    Matrix4x4 localToScreen;
    /// The rectangle's corners: bottom-left, top-left, top-right, bottom-right (rotation included).
    std::array<Vector2, 4> corners{};
    Rect bounds;                 ///< bounds of the corners
    Color color;                 ///< graphic colour times tint, alpha times `groupAlpha`
    Color tint = Color::White(); ///< for text runs: draw run colour times tint, alpha times groupAlpha
    float groupAlpha = 1.0f;     ///< the product of the canvas groups' alphas
    bool clipped = false;        ///< a rect mask above clips it to `clipRect` (a scissor)
    Rect clipRect;
    bool culled = false;      ///< entirely outside `clipRect`: nothing to draw
    bool raycastable = false; ///< target, raycaster enabled, groups block raycasts
    bool interactable = true; ///< the canvas groups above allow interaction
};

/// The graphics of one canvas that draws on its own (a root canvas, or a nested canvas that
/// overrides sorting), in draw order: depth-first, parents before children, siblings in order.
struct UiCanvasBatch {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
    std::vector<UiDrawItem> items;
};

/// What a raycast hit.
struct UiRaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    Vector2 screenPosition;
};

/// A snapshot of every active overlay canvas as the renderer and the raycaster see it (world-space
/// canvases are drawn into their pictures one at a time, with BuildWorldCanvas). Batches are in draw
/// order (ascending sorting order; equal orders in scene and hierarchy order), so drawing them in
/// turn paints later ones on top. Build it again whenever the UI may have changed.
class UiDrawList {
public:
    /// The overlay canvases, in screen pixels.
    void Build();
    /// One world-space canvas alone, in pixels of its picture: its rectangle's lower-left corner at
    /// (0, 0), `PixelsPerUnit` pixels per canvas unit, the canvas object's own placement left out.
    void BuildWorldCanvas(Canvas* canvas);

    [[nodiscard]] const std::vector<UiCanvasBatch>& Batches() const { return _batches; }
    [[nodiscard]] size_t ItemCount() const;

    /// Every raycastable graphic under the point, topmost first.
    [[nodiscard]] std::vector<UiRaycastHit> RaycastAll(Vector2 screenPoint) const;
    /// The topmost raycastable graphic under the point.
    [[nodiscard]] std::optional<UiRaycastHit> RaycastTop(Vector2 screenPoint) const;

private:
    struct WalkState;
    void Clear();
    size_t AddBatch(Canvas* canvas, int sortingOrder, float scaleFactor);
    /// `ownPlacement` false leaves the object's own position, rotation and scale out.
    void Walk(GameObject* object, RectTransform* rect, const WalkState& parent, size_t batch, bool batchRoot,
              bool ownPlacement = true);
    [[nodiscard]] bool Hits(const UiDrawItem& item, Vector2 point) const;

    std::vector<UiCanvasBatch> _batches;
    std::vector<UiCanvasBatch> _spare; // emptied batches kept for their capacity
};

} // namespace Engine
