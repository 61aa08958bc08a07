#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Core::Environment {

/// A box on the platform where something is placed: `SpawnPointSize` across, centred on the object.
class SpawnArea : public Engine::Component {
public:
    /// A random point of the box's ground in world space: x and z uniformly across the box, y the
    /// area's own height.
    [[nodiscard]] Engine::Vector3 GetRandomAreaPoint() const;

    void SetSpawnPointSize(Engine::Vector3 size) { _spawnPointSize = size; }
    [[nodiscard]] Engine::Vector3 SpawnPointSize() const { return _spawnPointSize; }

private:
    Engine::Vector3 _spawnPointSize{1, 1, 1};
};

/// Where the hero starts.
class PlayerSpawnArea final : public SpawnArea {};

/// Where the AI rivals start.
class AIPlayersSpawnArea final : public SpawnArea {};

/// Where the boss stands behind the door, shown larger than in its fight.
class BossBehindDoorSpawnArea final : public SpawnArea {
public:
    /// The local scale given to the boss placed here: (1, 1, 1) × the factor.
    [[nodiscard]] Engine::Vector3 ScaleFactor() const { return Engine::Vector3(1, 1, 1) * _scaleFactor; }
    /// Negative factors count as 0.
    void SetScaleFactor(float factor) { _scaleFactor = factor < 0.0f ? 0.0f : factor; }

private:
    float _scaleFactor = 2.5f;
};

} // namespace Core::Environment
