/*
 * Builds the engine pool that an owner describes and ties fresh copies to it. AttachToPool reaches
 * the copy's IPoolable through RequirePoolable, so a copy without one fails when it is created,
 * not when it is first returned.
 */
#include "framework/pools/GameObjectPool.h"

#include "engine/pool/LinkedPool.h"
#include "engine/pool/ObjectPool.h"
#include "framework/pools/IPoolable.h"

namespace Orvelle::Core {

std::shared_ptr<GameObjectPool> MakeGameObjectPool(PoolType type,
                                                   Engine::PoolCallbacks<Engine::GameObject> callbacks,
                                                   bool collectionChecks, int defaultCapacity,
                                                   int maxPoolSize) {
    // Any value other than LinkedList takes the stack-based branch below; defaultCapacity plays no
    // part in this one.
    if (type == PoolType::LinkedList) {
        return std::make_shared<Engine::LinkedPool<Engine::GameObject>>(std::move(callbacks),
                                                                        collectionChecks, maxPoolSize);
    }
    return std::make_shared<Engine::ObjectPool<Engine::GameObject>>(std::move(callbacks), collectionChecks,
                                                                    defaultCapacity, maxPoolSize);
}

IPoolable& RequirePoolable(Engine::GameObject& copy) {
    auto* poolable = copy.GetComponent<IPoolable>();
    if (poolable == nullptr) {
        throw Engine::PoolError("Cannot pool '" + copy.Name() +
                                "': its root object has no IPoolable component");
    }
    return *poolable;
}

void AttachToPool(Engine::GameObject* copy, const std::shared_ptr<GameObjectPool>& pool) {
    try {
        // An exception thrown by the copy's own InitPool is handled the same way as a missing
        // IPoolable.
        RequirePoolable(*copy).InitPool(pool);
    } catch (...) {
        // The copy belongs to no pool; leaving it in the scene would leak it.
        Engine::Object::DestroyImmediate(copy);
        // Rethrowing keeps the caller from going on with a pointer to the destroyed copy.
        throw;
    }
}

} // namespace Orvelle::Core
