#pragma once

namespace Engine {

/// Axes along which a body does not move. Bodies never turn on their own, so there is nothing to
/// freeze about rotation.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// True when `set` holds every axis of `axes`.
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints axes) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(axes)) == static_cast<unsigned>(axes);
}

} // namespace Engine
