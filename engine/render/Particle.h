#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Engine {

/// One live particle. Positions and velocities are in the system's simulation space (its local
/// space, or the world); a particle whose remaining lifetime reaches zero is removed.
struct Particle {
    Vector3 position;
    Vector3 velocity; ///< units per second
    /// Width (x) and height (y) of its rectangle; z is kept for callers.
    Vector3 startSize{1.0f, 1.0f, 1.0f};
    float rotation = 0.0f;        ///< degrees, counter-clockwise on screen
    float angularVelocity = 0.0f; ///< degrees per second
    Color startColor = Color::White();
    float startLifetime = 1.0f;     ///< seconds
    float remainingLifetime = 1.0f; ///< seconds
    /// Free data for shaders and game code, read and written through the system.
    Vector4 custom1;
    Vector4 custom2;

    void SetStartSize(float size) { startSize = {size, size, size}; }
    /// 0 when born, 1 when it dies.
    [[nodiscard]] float NormalizedAge() const {
        return startLifetime > 0.0f ? Mathf::Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
    }
};

} // namespace Engine
