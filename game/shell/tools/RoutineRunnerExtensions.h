#pragma once

#include "game/shell/tools/IRoutineRunner.h"

#include <functional>

namespace Tools {

/// Timed callbacks run as routines on a runner. Each returns the routine's handle; pass it to the
/// runner's StopRoutine to cancel early.
class RoutineRunnerExtensions {
public:
    /// Calls `callback` once, `seconds` of game time later; never inside this call, even for 0.
    static Core::Bootstrap::RoutineHandle Delay(Core::Bootstrap::IRoutineRunner& runner, float seconds,
                                                std::function<void()> callback);
    /// Calls `callback` once, at the end of the current frame.
    static Core::Bootstrap::RoutineHandle DelayFrame(Core::Bootstrap::IRoutineRunner& runner,
                                                     std::function<void()> callback);
    /// Calls `callback` every `interval` seconds of game time, the first time one interval after
    /// the start, until the routine is stopped.
    static Core::Bootstrap::RoutineHandle Repeat(Core::Bootstrap::IRoutineRunner& runner, float interval,
                                                 std::function<void()> callback);
};

} // namespace Tools
