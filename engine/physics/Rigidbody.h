#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace Engine {

/// Makes its object a moving body: each physics step moves the object by velocity × step, then
/// pushes it out of the static solids it overlaps. There is no gravity, drag or spin; code sets the
/// velocity or adds to it. The colliders on the body's object and below it belong to the body.
class Rigidbody final : public Component {
public:
    [[nodiscard]] Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    /// Changes the velocity now, as `mode` reads `force`. A kinematic body ignores forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    /// Kilograms; used by the Force and Impulse modes only. Kept above zero.
    [[nodiscard]] float Mass() const { return _mass; }
    void SetMass(float mass);

    /// A kinematic body is moved only by its transform: the step neither integrates nor pushes it,
    /// yet it still counts as a body for trigger and collision pairs.
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic) { _isKinematic = kinematic; }

    [[nodiscard]] RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }

    /// The world position of the body's object.
    [[nodiscard]] Vector3 Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Velocity with the frozen axes zeroed.
    [[nodiscard]] Vector3 Constrain(Vector3 v) const;

    Vector3 _velocity;
    float _mass = 1.0f;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
};

} // namespace Engine
