#pragma once

#include "game/shell/heroes/ISoloThread.h"

#include <cstddef>
#include <memory>

namespace Core::Heroes {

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
class SoloThread final : public ISoloThread {
public:
    SoloThread();
    ~SoloThread() override;
    SoloThread(const SoloThread&) = delete;
    SoloThread& operator=(const SoloThread&) = delete;

    /// Raised when the last lease is released and nobody waits.
    Engine::Event<>& BecameIdle() override;
    [[nodiscard]] bool IsBusy() const override;

    /// A lease, at once when the queue is idle, else once every earlier waiter has had its turn.
    Engine::Task<SoloControl> ScheduleSolo() override;
    /// Runs `action` under a lease in the background; returns at once. When the queue is idle the
    /// action starts inside this call. An error of the action is logged, never thrown here.
    void ScheduleSolo(SoloAction action, Engine::CancellationToken cancellationToken = {}) override;
    /// The same, but only when the queue is idle: false (and nothing runs) while it is busy.
    bool TrySolo(SoloAction action, Engine::CancellationToken cancellationToken) override;
    /// The same with the queue's own token, which Dispose cancels.
    bool TrySolo(SoloAction action) override;
    /// Drops every waiter, whose runs then never start; a run holding the lease goes on.
    void BreakSchedule() override;
    /// Cancels the queue's own token.
    void Dispose();
    /// Marks the queue busy without a lease; only a released lease clears it again.
    void SetBusy();

    [[nodiscard]] size_t WaitingCount() const;

private:
    using State = SoloControl::State;
    static Engine::Task<SoloControl> Acquire(std::shared_ptr<State> state);
    static Engine::Task<void> Run(std::shared_ptr<State> state, SoloAction action,
                                  Engine::CancellationToken token);

    std::shared_ptr<State> _state;
};

} // namespace Core::Heroes
