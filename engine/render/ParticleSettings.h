#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Engine {

/// A value drawn for each new particle: uniformly between min and max (both included).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float constant) : min(constant), max(constant) {}
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}

    /// The value at `t` in [0, 1] between min and max.
    [[nodiscard]] constexpr float At(float t) const { return min + (max - min) * t; }
};

enum class ParticleSimulationSpace {
    Local, ///< particles move with the system's object
    World  ///< particles stay where they were born
};

/// What happens to the object once its system has played and nothing is left.
enum class ParticleStopAction { None, Disable, Destroy };

enum class ParticleShapeType {
    Sphere, ///< born inside a sphere of the radius, flying outwards
    Cone    ///< born on a disc of the radius across the object's z axis, flying forward within the angle
};

struct ParticleMainSettings {
    float duration = 5.0f; ///< seconds of one emission cycle
    bool loop = true;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    /// Multiplies every start size.
    float startSizeMultiplier = 1.0f;
    ParticleRange startRotation{0.0f}; ///< degrees
    Color startColor = Color::White();
    /// Times the world's gravity (9.81 units per second squared, downwards).
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    /// Starts playing whenever the component is enabled.
    bool playOnAwake = true;
    /// No particle is born while this many live.
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
};

struct ParticleBurst {
    float time = 0.0f; ///< seconds into the cycle
    int count = 1;
};

struct ParticleEmissionSettings {
    bool enabled = true;
    float rateOverTime = 10.0f; ///< particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeSettings {
    /// Off: particles are born at the object's origin and fly along its z axis.
    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f; ///< degrees, cone only
};

/// Multipliers over a particle's life, from birth (start) to death (end).
struct ParticleOverLifetime {
    bool colorEnabled = false;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool sizeEnabled = false;
    float startSize = 1.0f;
    float endSize = 1.0f;
};

} // namespace Engine
