#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

/// Wraps a callback that must run at most once: the first call of the wrapper, or of any copy of
/// it, runs `callback` and lets it go; later calls do nothing, also those made from inside it.
/// Give the arguments' types when the callback takes any: `Once<bool>([](bool ok) {...})`.
template <class... Args>
[[nodiscard]] std::function<void(Args...)> Once(std::type_identity_t<std::function<void(Args...)>> callback) {
    auto pending = std::make_shared<std::function<void(Args...)>>(std::move(callback));
    return [pending](Args... args) {
        std::function<void(Args...)> run = std::exchange(*pending, nullptr);
        if (run) {
            run(std::forward<Args>(args)...);
        }
    };
}

} // namespace Engine
