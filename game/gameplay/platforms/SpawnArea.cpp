#include "game/gameplay/platforms/SpawnArea.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Core::Environment {

Engine::Vector3 SpawnArea::GetRandomAreaPoint() const {
    // x first, then z; the height is the area's own.
    const Engine::Vector3 half = _spawnPointSize * 0.5f;
    const Engine::Vector3 p = GetTransform()->Position();
    const float x = Engine::Random::Range(p.x - half.x, p.x + half.x);
    const float z = Engine::Random::Range(p.z - half.z, p.z + half.z);
    return {x, p.y, z};
}

} // namespace Core::Environment
