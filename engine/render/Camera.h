#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"

#include <memory>
#include <vector>

namespace Engine {

enum class CameraClearFlags {
    SolidColor, ///< fill the camera's rect with the background colour first
    Nothing     ///< draw over what is there (cameras layered on others)
};

/// A perspective camera looking along its transform's forward (+z). Cameras draw in order of
/// Depth (lower first); one with a target texture draws into it instead of the screen.
class Camera : public Component {
public:
    /// The tag that marks the main camera.
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera() = default;
    ~Camera() override;

    /// The first enabled camera whose object is tagged "MainCamera", or nullptr.
    [[nodiscard]] static Camera* Main();
    /// Every enabled and active camera, in the order they were enabled.
    [[nodiscard]] static const std::vector<Camera*>& AllCameras();

    /// Vertical field of view in degrees, kept in [1, 179].
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f); }
    [[nodiscard]] float NearClipPlane() const { return _near; }
    /// At least 0.01; the far plane stays beyond it.
    void SetNearClipPlane(float distance);
    [[nodiscard]] float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance);

    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    [[nodiscard]] CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Bit i set: objects on layer i are drawn. All layers by default.
    [[nodiscard]] int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    /// The part of the target drawn into, in viewport units ((0, 0, 1, 1) is all of it).
    [[nodiscard]] Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect rect) { _viewport = rect; }

    /// The texture this camera draws into, or none for the screen.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }

    /// The target's size in pixels (the texture's, else the screen's).
    [[nodiscard]] int TargetWidth() const;
    [[nodiscard]] int TargetHeight() const;
    /// The viewport rect in pixels of the target.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    [[nodiscard]] int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    [[nodiscard]] float Aspect() const { return View().Aspect(); }

    /// The camera as plain values, from its transform now.
    [[nodiscard]] CameraView View() const;

    // Conversions through the camera as it stands now (see CameraView).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const {
        return View().WorldToViewportPoint(world);
    }
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return View().ScreenToWorldPoint(screen);
    }
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return View().ViewportToWorldPoint(viewport);
    }
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const {
        return View().ScreenToViewportPoint(screen);
    }
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return View().ViewportToScreenPoint(viewport);
    }

private:
    void OnEnable() final;
    void OnDisable() final;
    void Unregister();

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0.0f;
    int _cullingMask = -1;
    Rect _viewport{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> _target;
    bool _registered = false;
};

} // namespace Engine
