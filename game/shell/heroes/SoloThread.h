#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Core::Heroes {

/// An asynchronous action run under a lease.
using SoloAction = std::function<Engine::Task<void>(Engine::CancellationToken)>;

class SoloThread;

/// The lease of a SoloThread: while one is out, other runs wait. Releasing it (Dispose, or its end)
/// hands the lease to the first waiter.
class SoloControl {
public:
    SoloControl() = default;
    SoloControl(SoloControl&& other) noexcept;
    SoloControl& operator=(SoloControl&& other) noexcept;
    SoloControl(const SoloControl&) = delete;
    SoloControl& operator=(const SoloControl&) = delete;
    ~SoloControl() { Dispose(); }

    void Dispose();

private:
    friend class SoloThread;
    struct State;
    explicit SoloControl(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

/// A queue on the main loop that lets one action run at a time, starting waiters in the order they
/// came. It is no thread and holds no lock.
class SoloThread {
public:
    SoloThread();
    ~SoloThread();
    SoloThread(const SoloThread&) = delete;
    SoloThread& operator=(const SoloThread&) = delete;

    /// Raised when the last lease is released and nobody waits.
    Engine::Event<>& BecameIdle();
    [[nodiscard]] bool IsBusy() const;

    /// A lease, at once when the queue is idle, else once every earlier waiter has had its turn.
    Engine::Task<SoloControl> ScheduleSolo();
    /// Runs `action` under a lease in the background; returns at once. When the queue is idle the
    /// action starts inside this call. An error of the action is logged, never thrown here.
    void ScheduleSolo(SoloAction action, Engine::CancellationToken cancellationToken = {});
    /// The same, but only when the queue is idle: false (and nothing runs) while it is busy.
    bool TrySolo(SoloAction action, Engine::CancellationToken cancellationToken);
    /// The same with the queue's own token, which Dispose cancels.
    bool TrySolo(SoloAction action);
    /// Drops every waiter, whose runs then never start; a run holding the lease goes on.
    void BreakSchedule();
    /// Cancels the queue's own token.
    void Dispose();

    [[nodiscard]] size_t WaitingCount() const;

private:
    using State = SoloControl::State;
    static Engine::Task<SoloControl> Acquire(std::shared_ptr<State> state);
    static Engine::Task<void> Run(std::shared_ptr<State> state, SoloAction action,
                                  Engine::CancellationToken token);

    std::shared_ptr<State> _state;
};

} // namespace Core::Heroes
