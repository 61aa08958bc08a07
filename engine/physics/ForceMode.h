#pragma once

namespace Engine {

/// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,          ///< newtons over one fixed step: velocity += force / mass * step
    Acceleration,   ///< metres per second squared over one fixed step: velocity += force * step
    Impulse,        ///< velocity += force / mass
    VelocityChange, ///< velocity += force, whatever the mass
};

} // namespace Engine
