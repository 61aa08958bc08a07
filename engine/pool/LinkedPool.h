#pragma once

#include "engine/pool/PoolBase.h"

#include <algorithm>
#include <forward_list>
#include <vector>

namespace Engine {

namespace detail {
/// Parked objects in a linked list whose nodes are kept for reuse, so a warm pool allocates
/// nothing. The last one returned is the next one taken.
template <class T>
class LinkedStorage {
public:
    using Slot = PoolSlot<T>;

    [[nodiscard]] int Size() const { return _size; }
    void Push(Slot slot) {
        if (_spare.empty()) {
            _parked.push_front(slot);
        } else {
            _spare.front() = slot;
            _parked.splice_after(_parked.before_begin(), _spare, _spare.before_begin());
        }
        ++_size;
    }
    Slot Pop() {
        Slot slot = _parked.front();
        _spare.splice_after(_spare.before_begin(), _parked, _parked.before_begin());
        --_size;
        return slot;
    }
    [[nodiscard]] bool Contains(const T* element) const {
        return std::any_of(_parked.begin(), _parked.end(), [&](const Slot& s) { return s.Holds(element); });
    }
    [[nodiscard]] int CountAlive() const {
        return static_cast<int>(
            std::count_if(_parked.begin(), _parked.end(), [](const Slot& s) { return s.IsAlive(); }));
    }
    int RemoveDead() {
        int removed = 0;
        for (auto before = _parked.before_begin(); std::next(before) != _parked.end();) {
            if (std::next(before)->IsAlive()) {
                ++before;
            } else {
                _spare.splice_after(_spare.before_begin(), _parked, before);
                ++removed;
            }
        }
        _size -= removed;
        return removed;
    }
    /// Empties the list, head first.
    std::vector<Slot> TakeAll() {
        std::vector<Slot> all;
        all.reserve(static_cast<size_t>(_size));
        while (_size > 0) {
            all.push_back(Pop());
        }
        return all;
    }

private:
    std::forward_list<Slot> _parked;
    std::forward_list<Slot> _spare;
    int _size = 0;
};
} // namespace detail

/// The linked-list pool: parked objects in a list that grows one node at a time, bounded by the
/// maximum size only.
template <class T>
class LinkedPool final : public detail::PoolBase<T, detail::LinkedStorage<T>> {
public:
    explicit LinkedPool(PoolCallbacks<T> callbacks, bool collectionCheck = true, int maxSize = 10000)
        : detail::PoolBase<T, detail::LinkedStorage<T>>(std::move(callbacks), collectionCheck, maxSize) {}
};

} // namespace Engine
