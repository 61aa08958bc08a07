#pragma once

#include "engine/core/Component.h"
#include "framework/pools/IPoolable.h"

#include <memory>

namespace Orvelle::Core {

/// Base of the pooled scene components: keeps the pool its copy came from and returns the copy's
/// object to it.
class Poolable : public Engine::Component, public IPoolable {
public:
    void InitPool(std::shared_ptr<GameObjectPool> pool) override;
    /// Hands this object back to its pool; throws Engine::PoolError when it was never given one.
    void Release() override;

protected:
    Poolable() = default;

private:
    std::shared_ptr<GameObjectPool> _pool;
};

} // namespace Orvelle::Core
