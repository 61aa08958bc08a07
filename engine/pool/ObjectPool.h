#pragma once

#include "engine/pool/PoolBase.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace detail {
/// Parked objects on a stack: the last one returned is the next one taken.
template <class T>
class StackStorage {
public:
    using Slot = PoolSlot<T>;

    void Reserve(int capacity) { _slots.reserve(static_cast<size_t>(std::max(capacity, 0))); }
    [[nodiscard]] size_t Capacity() const { return _slots.capacity(); }
    [[nodiscard]] int Size() const { return static_cast<int>(_slots.size()); }
    void Push(Slot slot) { _slots.push_back(slot); }
    Slot Pop() {
        Slot slot = _slots.back();
        _slots.pop_back();
        return slot;
    }
    [[nodiscard]] bool Contains(const T* element) const {
        return std::any_of(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.Holds(element); });
    }
    [[nodiscard]] int CountAlive() const {
        return static_cast<int>(
            std::count_if(_slots.begin(), _slots.end(), [](const Slot& s) { return s.IsAlive(); }));
    }
    /// Drops parked objects that were destroyed elsewhere; returns how many.
    int RemoveDead() {
        auto kept = std::remove_if(_slots.begin(), _slots.end(), [](const Slot& s) { return !s.IsAlive(); });
        int removed = static_cast<int>(_slots.end() - kept);
        _slots.erase(kept, _slots.end());
        return removed;
    }
    /// Empties the stack, top first.
    std::vector<Slot> TakeAll() {
        std::vector<Slot> all(_slots.rbegin(), _slots.rend());
        _slots.clear();
        return all;
    }

private:
    std::vector<Slot> _slots;
};
} // namespace detail

/// The stack-based pool: parked objects in an array, room for `defaultCapacity` of them made up
/// front (no objects are made until they are asked for).
template <class T>
class ObjectPool final : public detail::PoolBase<T, detail::StackStorage<T>> {
public:
    explicit ObjectPool(PoolCallbacks<T> callbacks, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : detail::PoolBase<T, detail::StackStorage<T>>(std::move(callbacks), collectionCheck, maxSize) {
        this->_parked.Reserve(std::min(defaultCapacity, maxSize));
    }

    /// How many parked objects fit before the stack grows.
    [[nodiscard]] size_t Capacity() const { return this->_parked.Capacity(); }
};

} // namespace Engine
