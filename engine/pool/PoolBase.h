/*
 * Lends objects out and parks the returned ones, while the storage type picks which parked one
 * goes out next. Get and Release first drop parked objects that were destroyed elsewhere, so the
 * sizes they test count live ones only. The total rises when an object is created and falls
 * through Forget for dead, surplus and cleared ones.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/pool/IObjectPool.h"
#include "engine/pool/PoolCallbacks.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::detail {

/// One parked object. Engine objects are held with their handle, so one destroyed while parked
/// (its scene unloaded, say) is dropped instead of handed out again.
template <class T>
class PoolSlot {
public:
    static constexpr bool IsEngineObject = std::is_base_of_v<Object, T>;

    explicit PoolSlot(T* element) : _element(element) {
        if constexpr (IsEngineObject) {
            // Taken while the element is alive: IsAlive later asks this handle and never follows
            // the pointer, which may dangle by then.
            _handle = static_cast<const Object*>(element)->Handle();
        }
    }

    [[nodiscard]] T* Element() const { return _element; }
    [[nodiscard]] bool IsAlive() const {
        if constexpr (IsEngineObject) {
            return _handle.IsAlive();
        } else {
            return true;
        }
    }
    // A new object can get the address of a dead parked one; the liveness test keeps it from
    // passing as parked.
    [[nodiscard]] bool Holds(const T* element) const { return _element == element && IsAlive(); }

private:
    T* _element;
    ObjectHandle _handle;
};

/// The rules both pool kinds share; TStorage decides how parked objects are kept.
template <class T, class TStorage>
class PoolBase : public IObjectPool<T> {
public:
    using Slot = PoolSlot<T>;

    [[nodiscard]] T* Get() override {
        // Must precede the size test, or a dead slot could be popped and handed out.
        DropDead();
        T* element = nullptr;
        if (_parked.Size() == 0) {
            element = _callbacks.create();
            if (element == nullptr) {
                throw PoolError("The pool's create callback gave no object");
            }
            // Counted only after the null check, so a failed create leaves the total unchanged.
            ++_countAll;
        } else {
            element = _parked.Pop().Element();
        }
        if (_callbacks.onTake) {
            _callbacks.onTake(element);
        }
        return element;
    }

    void Release(T* element) override {
        if (element == nullptr) {
            throw PoolError("Cannot return nothing to a pool");
        }
        DropDead();
        if (_collectionCheck && _parked.Contains(element)) {
            throw PoolError("Trying to return an object that is already parked in its pool");
        }
        // Runs after the duplicate check, so a refused object never reaches the callback.
        if (_callbacks.onReturn) {
            _callbacks.onReturn(element);
        }
        if (_parked.Size() < _maxSize) {
            _parked.Push(Slot(element));
        } else {
            // With a maximum of 2 and 2 parked, a third return ends here and leaves the total.
            Forget(1);
            if (_callbacks.onDestroy) {
                _callbacks.onDestroy(element);
            }
        }
    }

    void Clear() override {
        // Storage and total are settled before the callbacks run, so one that calls back into the
        // pool finds it empty.
        std::vector<Slot> parked = _parked.TakeAll();
        Forget(static_cast<int>(parked.size()));
        for (const Slot& slot : parked) {
            // Tested slot by slot, since an earlier callback may have destroyed a later object.
            if (slot.IsAlive() && _callbacks.onDestroy) {
                _callbacks.onDestroy(slot.Element());
            }
        }
    }

    // With 5 made, 3 parked and 1 of those dead, this gives 2, CountAll gives 5 - (3 - 2) = 4 and
    // CountActive 2, even before the dead slot is dropped.
    [[nodiscard]] int CountInactive() const override { return _parked.CountAlive(); }
    /// Objects the pool made and has not got rid of (taken and parked ones).
    [[nodiscard]] int CountAll() const { return _countAll - (_parked.Size() - _parked.CountAlive()); }
    /// Objects handed out and not returned.
    [[nodiscard]] int CountActive() const { return CountAll() - CountInactive(); }
    [[nodiscard]] int MaxSize() const { return _maxSize; }
    [[nodiscard]] bool CollectionCheck() const { return _collectionCheck; }

protected:
    PoolBase(PoolCallbacks<T> callbacks, bool collectionCheck, int maxSize)
        : _callbacks(std::move(callbacks)), _collectionCheck(collectionCheck), _maxSize(maxSize) {
        // Tests the member because the parameter has been moved from.
        if (!_callbacks.create) {
            throw std::invalid_argument("A pool needs a create callback");
        }
        if (maxSize <= 0) {
            throw std::invalid_argument("A pool's maximum size must be above 0, not " +
                                        std::to_string(maxSize));
        }
    }

    TStorage _parked;

private:
    void DropDead() { Forget(_parked.RemoveDead()); }
    // Stops at zero, as a returned object need not have been made, and so counted, by this pool.
    void Forget(int count) { _countAll = std::max(_countAll - count, 0); }

    PoolCallbacks<T> _callbacks;
    bool _collectionCheck;
    int _maxSize;
    int _countAll = 0;
};

} // namespace Engine::detail
