/*
 * InitPool must come before Release; the shared pointer it stores keeps the engine pool alive
 * while this component holds it.
 */
#include "framework/pools/Poolable.h"

#include "engine/core/GameObject.h"

namespace Orvelle::Core {

void Poolable::InitPool(std::shared_ptr<GameObjectPool> pool) {
    _pool = std::move(pool);
}

void Poolable::Release() {
    if (!_pool) {
        throw Engine::PoolError("'" + GetGameObject()->Name() + "' has no pool to return to");
    }
    _pool->Release(GetGameObject());
}

} // namespace Orvelle::Core
