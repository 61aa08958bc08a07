#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <functional>

namespace Core::Heroes {

class SoloControl;

/// An asynchronous action run under a lease.
using SoloAction = std::function<Engine::Task<void>(Engine::CancellationToken)>;

/// An exclusive run queue: at most one action holds the lease, the others wait their turn in the
/// order they came.
class ISoloThread {
public:
    virtual ~ISoloThread() = default;

    /// Raised when the last lease is released and nobody waits.
    virtual Engine::Event<>& BecameIdle() = 0;
    [[nodiscard]] virtual bool IsBusy() const = 0;
    /// A lease, at once when the queue is idle, else once every earlier waiter has had its turn.
    virtual Engine::Task<SoloControl> ScheduleSolo() = 0;
    /// Runs `action` under a lease in the background; returns at once.
    virtual void ScheduleSolo(SoloAction action, Engine::CancellationToken cancellationToken) = 0;
    /// The same, only when the queue is idle: false, and nothing runs, while it is busy.
    virtual bool TrySolo(SoloAction action, Engine::CancellationToken cancellationToken) = 0;
    /// The same with the queue's own token.
    virtual bool TrySolo(SoloAction action) = 0;
    /// Drops every waiter; a run holding the lease goes on.
    virtual void BreakSchedule() = 0;
};

} // namespace Core::Heroes
