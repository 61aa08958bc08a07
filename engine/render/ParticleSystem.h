#pragma once

#include "engine/core/Component.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSettings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

enum class ParticleStopBehavior {
    StopEmitting,        ///< live particles run out
    StopEmittingAndClear ///< live particles vanish at once
};

enum class ParticleCustomData { Custom1, Custom2 };

/// Values that replace the system's own for the particles of one Emit call.
struct ParticleEmitParams {
    std::optional<Vector3> position;   ///< in simulation space
    bool applyShapeToPosition = false; ///< add the shape's random offset to `position`
    std::optional<Vector3> velocity;
    std::optional<float> startSize;
    std::optional<Vector3> startSize3D;
    std::optional<Color> startColor;
    std::optional<float> startLifetime;
    std::optional<float> rotation;
};

/// Emits and moves particles in game time (Update); a ParticleSystemRenderer on the same object
/// draws them as camera-facing rectangles (one is added when the object has none). Disabling the
/// component or its object stops it and clears its particles. Particle randomness has its own
/// sequence per system, so effects never disturb the game's Random.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;

    [[nodiscard]] ParticleMainSettings& Main() { return _main; }
    [[nodiscard]] const ParticleMainSettings& Main() const { return _main; }
    [[nodiscard]] ParticleEmissionSettings& Emission() { return _emission; }
    [[nodiscard]] ParticleShapeSettings& Shape() { return _shape; }
    [[nodiscard]] ParticleOverLifetime& OverLifetime() { return _overLifetime; }
    [[nodiscard]] const ParticleOverLifetime& OverLifetime() const { return _overLifetime; }

    /// Starts emitting from the beginning of the cycle (a system already emitting goes on).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// True while the system emits or any of its particles is alive.
    [[nodiscard]] bool IsPlaying() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    /// Seconds into the current emission cycle.
    [[nodiscard]] float Time() const { return _time; }

    /// Births `count` particles now, with the shape and start values, playing or not.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);

    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    /// Copies the live particles into `out` (resized to fit); returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first `count` of `particles` (all when negative), at
    /// most the maximum; those with no lifetime left are removed at the next step.
    void SetParticles(const std::vector<Particle>& particles, int count = -1);
    /// Copies one custom stream of the live particles into `out`; returns how many.
    int GetCustomParticleData(std::vector<Vector4>& out, ParticleCustomData stream) const;
    /// Writes one custom stream, in particle order, for as many particles as both lists hold.
    void SetCustomParticleData(const std::vector<Vector4>& data, ParticleCustomData stream);

    /// Restarts the system's random sequence.
    void SetRandomSeed(uint32_t seed) { _random = seed != 0 ? seed : 0x9E3779B9u; }

    /// Advances by `seconds`: ages and moves particles, then emits. Update calls it with the
    /// frame's game time.
    void Simulate(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& action);
    void Spawn(int count, const ParticleEmitParams* params);
    [[nodiscard]] float NextFloat();
    [[nodiscard]] Vector3 InsideUnitSphere();

    ParticleMainSettings _main;
    ParticleEmissionSettings _emission;
    ParticleShapeSettings _shape;
    ParticleOverLifetime _overLifetime;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _played = false; // played since the stop action last ran
    float _time = 0.0f;
    float _emitAccumulator = 0.0f;
    float _burstClock = -1.0f; // bursts up to this time of the cycle have fired
    uint32_t _random = 0x9E3779B9u;
};

} // namespace Engine
