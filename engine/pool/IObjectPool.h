#pragma once

#include <stdexcept>

namespace Engine {

/// A pool misuse: an object returned twice, or a create callback that gave nothing.
class PoolError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A pool of reusable objects: taking gives a parked object or makes a new one, returning parks it.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// A parked object, or a new one from the create callback; the take callback runs on it.
    [[nodiscard]] virtual T* Get() = 0;
    /// Runs the return callback, then parks `element`, or destroys it through the destroy
    /// callback when the maximum number of objects is parked already. With collection checks,
    /// returning an object that is parked throws PoolError.
    virtual void Release(T* element) = 0;
    /// Destroys every parked object through the destroy callback.
    virtual void Clear() = 0;
    /// The number of parked objects.
    [[nodiscard]] virtual int CountInactive() const = 0;
};

} // namespace Engine
