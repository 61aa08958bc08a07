#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <functional>

namespace Core::Bootstrap {

/// Names one routine started on a runner; an empty handle names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : _id(id) {}

    [[nodiscard]] uint64_t Id() const { return _id; }
    [[nodiscard]] bool IsSet() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t _id = 0;
};

/// A frame-stepped routine: a coroutine that waits with the token it is given, so that stopping
/// it ends it at its next wait.
using Routine = std::function<Engine::Task<void>(Engine::CancellationToken)>;

/// Runs routines for plain classes that cannot run them themselves.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    /// Starts `routine` now (it runs up to its first wait inside this call) and returns its handle.
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    /// Stops the routine: it never passes its current or next wait. Stopping one that has ended,
    /// that was never started, or from inside the routine itself is safe.
    virtual void StopRoutine(RoutineHandle handle) = 0;
};

} // namespace Core::Bootstrap
