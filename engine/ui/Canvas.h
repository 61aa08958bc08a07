#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace Engine {

class RectTransform;

/// The root of a tree of UI objects, drawn over the screen (screen-space overlay) or in the 3D scene
/// (world space).
///
/// A root overlay canvas fills the screen: its rectangle is the screen size divided by the scale factor
/// (1, or what a CanvasScaler on the same object computes), with its lower-left corner at the
/// canvas origin. A canvas under another canvas is laid out like any UI object and draws with its
/// parent unless it overrides sorting, in which case it draws at its own sorting order.
/// Canvases draw in ascending sorting order; equal orders keep scene and hierarchy order.
///
/// A root canvas in world space keeps the rectangle it is given (canvas units) and is drawn by the
/// WorldCanvasRenderer it gets when switched to world space: into a picture of `PixelsPerUnit`
/// pixels per canvas unit, shown in the 3D pass on a rectangle that faces the camera, its size the
/// rectangle's times the object's world scale. Pointer raycasts do not reach it.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    [[nodiscard]] RenderMode GetRenderMode() const { return _renderMode; }
    /// Switching to world space adds a WorldCanvasRenderer to the object when it has none, and
    /// puts the rectangle back to a 100 x 100 square centred on the parent's origin (an overlay
    /// canvas is fitted to the screen): size and place it after.
    void SetRenderMode(RenderMode mode);
    [[nodiscard]] bool IsWorldSpace() const { return _renderMode == RenderMode::WorldSpace; }
    /// World space: pixels of the canvas's picture per canvas unit (sharper when larger); 1 by default.
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixels);

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// For a nested canvas: draw at its own sorting order instead of with its parent.
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    /// The camera the game associates with this canvas; stored only (canvases draw for every camera).
    [[nodiscard]] Component* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Component* camera) { _worldCamera = camera; }

    /// True when no enabled canvas is above this one.
    [[nodiscard]] bool IsRootCanvas() const;
    /// The topmost enabled canvas of this one's tree (itself when it is a root).
    [[nodiscard]] Canvas* RootCanvas() const;
    /// Canvas units to screen pixels (the root canvas's value for a nested canvas).
    [[nodiscard]] float ScaleFactor() const;
    /// Draws on its own: a root canvas, or a nested one that overrides sorting.
    [[nodiscard]] bool IsSortingRoot() const { return IsRootCanvas() || _overrideSorting; }
    /// The order this canvas's graphics draw at (a nested canvas without override takes its parent's).
    [[nodiscard]] int EffectiveSortingOrder() const;

    [[nodiscard]] RectTransform* GetRectTransform() const;

    /// A screen pixel as a point in canvas space (this canvas tree's world units), and back.
    [[nodiscard]] Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const {
        return screenPoint / ScaleFactor();
    }
    [[nodiscard]] Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const {
        return canvasPoint * ScaleFactor();
    }

    /// Fits a root overlay canvas to the current screen size and scaler; nested and world-space
    /// canvases ignore it.
    void Refresh();
    /// Fits every root canvas to the screen and runs the layout pass now.
    static void ForceUpdateCanvases();
    /// Fits every root canvas to the screen (the frame does this before input and layout).
    static void RefreshRootCanvases();
    /// Enabled canvases on active objects, in scene and hierarchy order.
    [[nodiscard]] static std::vector<Canvas*> ActiveCanvases();
    /// The root canvases among them, in the same order (overlay and world space alike).
    [[nodiscard]] static std::vector<Canvas*> RootCanvases();
    /// Forgets every canvas (a new runtime starts).
    static void ResetRegistry();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Component> _worldCamera;
    float _scaleFactor = 1.0f;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _pixelsPerUnit = 1.0f;
};

} // namespace Engine
