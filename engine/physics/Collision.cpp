/*
 * Reaches the other side's object and transform through its collider, giving nullptr when no
 * collider is set.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

GameObject* Collision::GetGameObject() const {
    return collider != nullptr ? collider->GetGameObject() : nullptr;
}

Transform* Collision::GetTransform() const {
    return collider != nullptr ? collider->GetTransform() : nullptr;
}

} // namespace Engine
