#pragma once

#include "engine/core/GameObject.h"
#include "engine/pool/IObjectPool.h"
#include "engine/pool/PoolCallbacks.h"
#include "framework/pools/PoolType.h"

#include <memory>
#include <string>

namespace Orvelle::Core {

class IPoolable;

/// The engine pool of scene objects that the pool owners fill and their copies return to. It is
/// shared: a copy keeps the pool it came from, even after its owner made a new one.
using GameObjectPool = Engine::IObjectPool<Engine::GameObject>;

/// A linked-list pool bounded by `maxPoolSize` for PoolType::LinkedList, else a stack-based pool
/// with room for `defaultCapacity`. Throws std::invalid_argument for a maximum size below 1.
[[nodiscard]] std::shared_ptr<GameObjectPool>
MakeGameObjectPool(PoolType type, Engine::PoolCallbacks<Engine::GameObject> callbacks, bool collectionChecks,
                   int defaultCapacity, int maxPoolSize);

/// The IPoolable on the root of a copy; throws Engine::PoolError naming the copy when there is none.
[[nodiscard]] IPoolable& RequirePoolable(Engine::GameObject& copy);

/// Gives a fresh copy its pool. A copy without an IPoolable cannot be pooled: it is destroyed and
/// Engine::PoolError thrown.
void AttachToPool(Engine::GameObject* copy, const std::shared_ptr<GameObjectPool>& pool);

} // namespace Orvelle::Core
