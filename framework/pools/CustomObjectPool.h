#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/pools/GameObjectPool.h"
#include "framework/pools/PoolParameters.h"

#include <memory>

namespace Orvelle::Core {

/// Pools copies of one template, configured by PoolParameters; returned copies are parked
/// inactive under `root`. Not a component: its owner keeps it.
class CustomObjectPool {
public:
    CustomObjectPool(Engine::ObjectTemplate objectToPool, PoolParameters poolParameters,
                     Engine::Transform* root);
    virtual ~CustomObjectPool() { _lifetime.Cancel(); }
    CustomObjectPool(const CustomObjectPool&) = delete;
    CustomObjectPool& operator=(const CustomObjectPool&) = delete;

    /// Creates a new engine pool from the parameters (an earlier one is not cleared) and parks
    /// DefaultCapacity new copies.
    void Init();
    /// The engine pool, created on first use.
    [[nodiscard]] GameObjectPool& Pool();
    /// Destroys the parked copies; copies still out stay where they are.
    void DisposePool();

protected:
    /// A new copy of the template that knows the current engine pool.
    virtual Engine::GameObject* CreatePooledItem();

    [[nodiscard]] const Engine::ObjectTemplate& ObjectToPool() const { return _objectToPool; }

    std::shared_ptr<GameObjectPool> _pool;

private:
    void InitPool();

    const Engine::ObjectTemplate _objectToPool;
    const PoolParameters _poolParameters;
    const Engine::Ref<Engine::Transform> _root;
    // Copies keep the engine pool alive and may return to it after this owner is gone; only the
    // create callback needs the owner, and it checks this first.
    Engine::CancellationTokenSource _lifetime;
};

} // namespace Orvelle::Core
