#pragma once

#include "framework/pools/PoolType.h"

namespace Orvelle::Core {

/// How a CustomObjectPool builds its engine pool. A configuration asset: Fields lists its stored
/// fields by name for the loader.
class PoolParameters {
public:
    PoolParameters() = default;
    PoolParameters(int defaultCapacity, Core::PoolType poolType, bool collectionChecks, int maxPoolSize)
        : _defaultCapacity(defaultCapacity), _poolType(poolType), _collectionChecks(collectionChecks),
          _maxPoolSize(maxPoolSize) {}

    /// Copies parked by Init, and the stack-based pool's initial room.
    [[nodiscard]] int DefaultCapacity() const { return _defaultCapacity; }
    [[nodiscard]] Core::PoolType PoolType() const { return _poolType; }
    /// Whether returning a parked copy again is an error.
    [[nodiscard]] bool CollectionChecks() const { return _collectionChecks; }
    /// Parked copies beyond this many are destroyed when returned.
    [[nodiscard]] int MaxPoolSize() const { return _maxPoolSize; }

    template <class V>
    void Fields(V& visitor) {
        visitor("_defaultCapacity", _defaultCapacity);
        visitor("_poolType", _poolType);
        visitor("_collectionChecks", _collectionChecks);
        visitor("_maxPoolSize", _maxPoolSize);
    }

private:
    int _defaultCapacity = 4;
    Core::PoolType _poolType = Core::PoolType::Stack;
    bool _collectionChecks = true;
    int _maxPoolSize = 25;
};

} // namespace Orvelle::Core
