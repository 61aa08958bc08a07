/*
 * Enters a collider into the running physics world when it is enabled and takes it out when
 * disabled; without a world both do nothing and the body lookup gives nullptr.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

int Collider::Layer() const {
    return GetGameObject()->Layer();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return PhysicsWorld::Exists() ? PhysicsWorld::Current().BodyOf(*this) : nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld::Exists()) {
        PhysicsWorld::Current().Register(this);
    }
}

void Collider::OnDisable() {
    if (PhysicsWorld::Exists()) {
        PhysicsWorld::Current().Unregister(this);
    }
}

} // namespace Engine
