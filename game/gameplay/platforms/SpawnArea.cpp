#include "game/gameplay/platforms/SpawnArea.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Core::Environment {

Engine::Vector3 SpawnArea::GetRandomAreaPoint() const {
    const Engine::Vector3 half = _spawnPointSize * 0.5f;
    const Engine::Vector3 local(Engine::Random::Range(-half.x, half.x),
                                Engine::Random::Range(-half.y, half.y),
                                Engine::Random::Range(-half.z, half.z));
    return GetTransform()->Position() + local;
}

} // namespace Core::Environment
