/*
 * Projects points between world, camera, screen and viewport space and tests spheres against the
 * view volume. World points pass through camera space to pixels, and the viewport forms are built
 * on the pixel forms. Depth travels along in z unchanged, which is what lets a screen point be
 * turned back into a world point.
 */
#include "engine/render/CameraView.h"

namespace Engine {

float CameraView::TanHalfFov() const {
    // The clamp keeps the tangent above zero and finite, since CameraToScreen divides by it.
    float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f);
    return std::tan(fov * Mathf::Deg2Rad * 0.5f);
}

Vector3 CameraView::WorldToCamera(Vector3 world) const {
    return Quaternion::Inverse(rotation) * (world - position);
}

Vector3 CameraView::CameraToWorld(Vector3 camera) const {
    return position + rotation * camera;
}

Vector2 CameraView::CameraToScreen(Vector3 camera) const {
    float t = TanHalfFov();
    float z = camera.z != 0.0f ? camera.z : 1e-6f;
    float ndcX = camera.x / (z * t * Aspect());
    float ndcY = camera.y / (z * t);
    return {pixelRect.x + (ndcX + 1.0f) * 0.5f * pixelRect.width,
            pixelRect.y + (ndcY + 1.0f) * 0.5f * pixelRect.height};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    Vector3 camera = WorldToCamera(world);
    Vector2 screen = CameraToScreen(camera);
    return {screen.x, screen.y, camera.z};
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 viewport = ScreenToViewportPoint(screen);
    float t = TanHalfFov();
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    // Undoes the divide in CameraToScreen. With a 90 degree field of view (t = 1) and a 540 by 960
    // rect, the right edge at depth 10 gives x = 1 * 10 * 1 * 0.5625 = 5.625.
    Vector3 camera{ndcX * screen.z * t * Aspect(), ndcY * screen.z * t, screen.z};
    return CameraToWorld(camera);
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
    // An empty rect divides by 1, so the result stays finite.
    float w = pixelRect.width != 0.0f ? pixelRect.width : 1.0f;
    float h = pixelRect.height != 0.0f ? pixelRect.height : 1.0f;
    return {(screen.x - pixelRect.x) / w, (screen.y - pixelRect.y) / h, screen.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 viewport) const {
    return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height,
            viewport.z};
}

Matrix4x4 CameraView::WorldToCameraMatrix() const {
    // Scale is fixed at one, so camera space keeps world units whatever the object's own scale.
    return Matrix4x4::TRS(position, rotation, Vector3::One()).Inverse();
}

Matrix4x4 CameraView::ProjectionMatrix() const {
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 0.01f, 179.0f), Aspect(), nearClip, farClip);
}

bool CameraView::SphereVisible(Vector3 worldCenter, float radius) const {
    Vector3 c = WorldToCamera(worldCenter);
    if (c.z + radius < nearClip || c.z - radius > farClip) {
        return false;
    }
    // Side planes through the eye; their normals point into the view volume.
    float ty = TanHalfFov();
    float tx = ty * Aspect();
    // kx and ky bring the plane normals to unit length, so the products below are true distances
    // that can be compared with the radius. With tx = 1, a centre at x 12, z 10 lies (10 - 12) *
    // 0.707 = -1.41 from the right plane: radius 1 is rejected, radius 2 is kept.
    float kx = 1.0f / std::sqrt(1.0f + tx * tx);
    float ky = 1.0f / std::sqrt(1.0f + ty * ty);
    if ((c.z * tx - c.x) * kx < -radius || (c.z * tx + c.x) * kx < -radius) {
        return false;
    }
    if ((c.z * ty - c.y) * ky < -radius || (c.z * ty + c.y) * ky < -radius) {
        return false;
    }
    // Each plane is tested alone, so a sphere just outside a corner, where planes meet, can still
    // count as visible.
    return true;
}

} // namespace Engine
