#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Transform;
}

namespace Core::Environment {

/// The pop of a new coin: it swells a little past its scale, then settles on it.
class ResourcesSpawnAnimation {
public:
    /// Seconds of the swell and of the settle, and how far past its scale it swells (added to each axis).
    ResourcesSpawnAnimation(float timeIn, float timeOut, float multiplyScale)
        : _timeIn(timeIn), _timeOut(timeOut), _multiplyScale(multiplyScale) {}
    ~ResourcesSpawnAnimation() { Kill(); }
    ResourcesSpawnAnimation(const ResourcesSpawnAnimation&) = delete;
    ResourcesSpawnAnimation& operator=(const ResourcesSpawnAnimation&) = delete;

    /// Plays on `transform` toward `scale`, ending the previous pop.
    void Play(Engine::Transform* transform, Engine::Vector3 scale);
    void Kill() { _sequence.Kill(); }

private:
    float _timeIn;
    float _timeOut;
    float _multiplyScale;
    Engine::Sequence _sequence;
};

} // namespace Core::Environment
