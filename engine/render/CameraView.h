#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace Engine {

/// Where a camera stands and what it sees, as plain values: the projection maths behind Camera,
/// usable without a scene. Camera space has x right, y up and z forward (the depth); screen
/// points are pixels of the target, origin bottom-left, y up.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f; ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect pixelRect{0, 0, 540, 960}; ///< the part of the target drawn into, in pixels

    [[nodiscard]] float Aspect() const {
        return pixelRect.height > 0.0f ? pixelRect.width / pixelRect.height : 1.0f;
    }
    /// tan(fieldOfView / 2): half the view height at depth 1.
    [[nodiscard]] float TanHalfFov() const;

    [[nodiscard]] Vector3 WorldToCamera(Vector3 world) const;
    [[nodiscard]] Vector3 CameraToWorld(Vector3 camera) const;
    /// The screen point of a camera-space point (its depth is not used beyond the divide).
    [[nodiscard]] Vector2 CameraToScreen(Vector3 camera) const;

    /// The pixel where `world` is seen; z is its depth in world units in front of the camera
    /// (negative behind it, where x and y are mirrored).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The same in viewport units: (0, 0) bottom-left to (1, 1) top-right of the camera's rect.
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    /// The world point seen at a screen pixel, `screen.z` world units in front of the camera.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    [[nodiscard]] Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to clip space (depth in [-1, 1]).
    [[nodiscard]] Matrix4x4 ProjectionMatrix() const;

    /// False when a sphere lies wholly outside the view volume (the side planes, near and far).
    [[nodiscard]] bool SphereVisible(Vector3 worldCenter, float radius) const;
};

} // namespace Engine
