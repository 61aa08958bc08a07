/*
 * Keeps one program-wide list of enabled cameras and turns a camera's settings and transform into
 * plain values for projection. OnEnable puts a camera in the list, OnDisable and the destructor
 * take it out, and Main and AllCameras read it. View and PixelRect work from the target size and
 * transform at the time of the call, so their results go stale when those change.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera::~Camera() {
    // The list holds raw pointers, so a camera must leave it before its memory goes.
    Unregister();
}

Camera* Camera::Main() {
    for (Camera* camera : Registry()) {
        if (camera->GetGameObject()->Tag() == MainCameraTag) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    // This is the live list: enabling or disabling a camera while looping over it invalidates the
    // loop's iterators.
    return Registry();
}

void Camera::SetNearClipPlane(float distance) {
    _near = std::max(distance, 0.01f);
    // Pushing near past far drags far along: near 2000 with far 1000 moves far to about 2000.01.
    _far = std::max(_far, _near + 0.01f);
}

void Camera::SetFarClipPlane(float distance) {
    _far = std::max(distance, _near + 0.01f);
}

int Camera::TargetWidth() const {
    return _target ? _target->Width() : Screen::Width();
}
int Camera::TargetHeight() const {
    return _target ? _target->Height() : Screen::Height();
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(TargetWidth());
    float h = static_cast<float>(TargetHeight());
    // The rect is kept inside the target.
    float x0 = Mathf::Clamp01(_viewport.x);
    float y0 = Mathf::Clamp01(_viewport.y);
    float x1 = Mathf::Clamp01(_viewport.x + _viewport.width);
    float y1 = Mathf::Clamp01(_viewport.y + _viewport.height);
    // On a target 1080 wide, x 0.5 with width 1 covers pixels 540 to 1080. The max turns a
    // negative width or height into an empty rect instead of an inverted one.
    return Rect::MinMax(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

CameraView Camera::View() const {
    CameraView view;
    view.position = GetTransform()->Position();
    view.rotation = GetTransform()->Rotation();
    view.fieldOfView = _fieldOfView;
    view.nearClip = _near;
    view.farClip = _far;
    view.pixelRect = PixelRect();
    return view;
}

void Camera::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void Camera::OnDisable() {
    Unregister();
}

void Camera::Unregister() {
    if (_registered) {
        auto& list = Registry();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        _registered = false;
    }
}

} // namespace Engine
