#pragma once

#include "engine/runtime/Runtime.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Orvelle::Testing {

/// Ticks headless frames until `condition` holds, pausing a millisecond between frames so work
/// that runs in real time (sockets, a local server) can progress. False when `wallSeconds` of
/// real time ran out first.
inline bool TickUntil(Engine::Runtime& runtime, const std::function<bool()>& condition,
                      double wallSeconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        runtime.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Orvelle::Testing
