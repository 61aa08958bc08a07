/*
 * Lists a transform's direct children, or clears them by destroying each child's game object
 * rather than its Transform component alone; grandchildren are not visited here.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/core/GameObject.h"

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

} // namespace Orvelle::Core::Extensions
