/*
 * Lists and destroys a transform's children, maps a world position into a canvas rect's units, and
 * sets a rect's edges as insets. Each edge setter rewrites one coordinate of an offset pair and
 * returns the same rect, so calls can be chained in any order.
 */
#include "framework/extensions/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace Orvelle::Core::Extensions {

std::vector<Engine::Transform*> TransformExtensions::GetAllChilds(const Engine::Transform& parent) {
    return parent.Children();
}

Engine::Transform& TransformExtensions::Clear(Engine::Transform& transform) {
    for (Engine::Transform* child : transform.Children()) {
        Engine::Object::Destroy(child->GetGameObject());
    }
    return transform;
}

Engine::Vector3 TransformExtensions::GetPositionOnScreen(const Engine::Transform& worldTransform,
                                                         const Engine::GameObject& canvasObject) {
    Engine::Camera* camera = Engine::Camera::Main();
    auto* canvasRect = Engine::RectTransform::Of(&canvasObject);
    // A canvas object without a rect gives the origin as well, so a caller can't tell either case
    // from a real point at the origin.
    if (camera == nullptr || canvasRect == nullptr) {
        return {};
    }
    Engine::Vector3 screen = camera->WorldToScreenPoint(worldTransform.Position());
    Engine::Rect rect = canvasRect->GetRect();
    // At least 1, so a zero screen size can't cause a division by zero. On a screen 1080 wide with
    // a rect 540 wide, x 200 becomes 100.
    float width = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    float height = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    return {screen.x * (rect.width / width), screen.y * (rect.height / height), 0.0f};
}

Engine::RectTransform& TransformExtensions::Left(Engine::RectTransform& rt, float x) {
    rt.SetOffsetMin({x, rt.OffsetMin().y});
    return rt;
}

Engine::RectTransform& TransformExtensions::Right(Engine::RectTransform& rt, float x) {
    // An inset of 20 is stored as -20.
    rt.SetOffsetMax({-x, rt.OffsetMax().y});
    return rt;
}

Engine::RectTransform& TransformExtensions::Bottom(Engine::RectTransform& rt, float y) {
    rt.SetOffsetMin({rt.OffsetMin().x, y});
    return rt;
}

Engine::RectTransform& TransformExtensions::Top(Engine::RectTransform& rt, float y) {
    rt.SetOffsetMax({rt.OffsetMax().x, -y});
    return rt;
}

} // namespace Orvelle::Core::Extensions
