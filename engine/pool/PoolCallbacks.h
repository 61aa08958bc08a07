#pragma once

#include <functional>

namespace Engine {

/// What a pool calls on its objects. Only `create` is required.
template <class T>
struct PoolCallbacks {
    /// Makes a new object when none is parked.
    std::function<T*()> create;
    /// Runs on every object handed out by Get.
    std::function<void(T*)> onTake;
    /// Runs on every object given back, before it is parked.
    std::function<void(T*)> onReturn;
    /// Runs on every object the pool gets rid of (over the maximum size, or by Clear).
    std::function<void(T*)> onDestroy;
};

} // namespace Engine
