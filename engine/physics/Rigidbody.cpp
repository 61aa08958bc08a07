/*
 * Turns forces into velocity changes, and lists the body with the physics world while it is
 * enabled. Nothing here moves the object: AddForce only changes the velocity, which the world's
 * step applies later.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// AddForce divides by the mass, so this floor keeps zero and negative values out of the division.
constexpr float MinimumMass = 1e-7f;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic) {
        return;
    }
    // Force and Acceleration act over one fixed step: force 10 on mass 2 with step 0.02 adds 0.1,
    // while Impulse adds 5 at once.
    const float step = Time::FixedDeltaTime();
    switch (mode) {
    case ForceMode::Force:
        _velocity += force * (step / _mass);
        break;
    case ForceMode::Acceleration:
        _velocity += force * step;
        break;
    case ForceMode::Impulse:
        _velocity += force / _mass;
        break;
    case ForceMode::VelocityChange:
        _velocity += force;
        break;
    }
}

void Rigidbody::SetMass(float mass) {
    // Written so that NaN falls back to the minimum too.
    _mass = mass > MinimumMass ? mass : MinimumMass;
}

Vector3 Rigidbody::Position() const {
    return GetTransform()->Position();
}

// Works on a copy, so the stored velocity keeps its frozen part.
Vector3 Rigidbody::Constrain(Vector3 v) const {
    if (HasConstraint(_constraints, RigidbodyConstraints::FreezePositionX)) {
        v.x = 0.0f;
    }
    if (HasConstraint(_constraints, RigidbodyConstraints::FreezePositionY)) {
        v.y = 0.0f;
    }
    if (HasConstraint(_constraints, RigidbodyConstraints::FreezePositionZ)) {
        v.z = 0.0f;
    }
    return v;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld::Exists()) {
        PhysicsWorld::Current().Register(this);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld::Exists()) {
        PhysicsWorld::Current().Unregister(this);
    }
}

} // namespace Engine
