#pragma once

#include "framework/pools/GameObjectPool.h"

#include <memory>

namespace Orvelle::Core {

/// A pooled copy's side: it knows its pool and goes back to it by itself.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Stores the engine pool that owns this copy.
    virtual void InitPool(std::shared_ptr<GameObjectPool> pool) = 0;
    /// Hands this copy's object back to its pool.
    virtual void Release() = 0;
};

} // namespace Orvelle::Core
