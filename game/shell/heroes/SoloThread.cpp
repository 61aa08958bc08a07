/*
 * Serialises asynchronous actions with a busy flag and a first-come queue of waiters. The queue
 * object, its leases and its running coroutines share one state block, so a lease can still be
 * released after the queue object is gone. Acquire hands out a lease, Run holds it around an
 * action, and Release passes it on or goes idle.
 */
#include "game/shell/heroes/SoloThread.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Scheduler.h"

#include <deque>
#include <optional>

namespace Core::Heroes {

struct SoloControl::State {
    bool isBusy = false;
    std::deque<Engine::CompletionSource<void>> queue;
    std::optional<Engine::CancellationTokenSource> ownToken;
    Engine::Event<> becameIdle;

    void Release() {
        if (!queue.empty()) {
            // The lease passes straight to the first waiter, so the queue stays busy.
            // It resumes at the next async pass rather than inside this release, which may run while
            // a coroutine frame is being torn down.
            Engine::CompletionSource<void> next = std::move(queue.front());
            queue.pop_front();
            if (Engine::Scheduler::Exists()) {
                Engine::Scheduler::Current().Post([next]() mutable { next.TrySetResult(); });
            } else {
                next.TrySetResult();
            }
            return;
        }
        // Cleared before the event, so a handler can take the queue at once.
        isBusy = false;
        becameIdle.Raise();
    }
};

// The source is left empty, so a lease is released only once.
SoloControl::SoloControl(SoloControl&& other) noexcept : _state(std::move(other._state)) {}

SoloControl& SoloControl::operator=(SoloControl&& other) noexcept {
    if (this != &other) {
        // The lease held so far is given back before the new one is taken over.
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

void SoloControl::Dispose() {
    // Moving the state out first makes a second Dispose do nothing.
    if (auto state = std::move(_state)) {
        state->Release();
    }
}

SoloThread::SoloThread() : _state(std::make_shared<State>()) {}

SoloThread::~SoloThread() {
    Dispose();
}

Engine::Event<>& SoloThread::BecameIdle() {
    return _state->becameIdle;
}

bool SoloThread::IsBusy() const {
    return _state->isBusy;
}

size_t SoloThread::WaitingCount() const {
    return _state->queue.size();
}

Engine::Task<SoloControl> SoloThread::ScheduleSolo() {
    return Acquire(_state);
}

// Takes the shared state by value, as the coroutine may outlive the SoloThread.
Engine::Task<SoloControl> SoloThread::Acquire(std::shared_ptr<State> state) {
    if (state->isBusy) {
        Engine::CompletionSource<void> turn;
        state->queue.push_back(turn);
        co_await turn;
    }
    // Changes something only on the idle path; a waiter finds the flag still set by the handover.
    state->isBusy = true;
    co_return SoloControl(state);
}

// The action is a parameter, so its captures live in this frame while it is suspended.
Engine::Task<void> SoloThread::Run(std::shared_ptr<State> state, SoloAction action,
                                   Engine::CancellationToken token) {
    SoloControl lease = co_await Acquire(state);
    // The lease is released when this frame ends, also when the action throws.
    co_await action(std::move(token));
}

void SoloThread::ScheduleSolo(SoloAction action, Engine::CancellationToken cancellationToken) {
    Run(_state, std::move(action), std::move(cancellationToken)).Forget();
}

bool SoloThread::TrySolo(SoloAction action, Engine::CancellationToken cancellationToken) {
    if (_state->isBusy) {
        return false;
    }
    ScheduleSolo(std::move(action), std::move(cancellationToken));
    return true;
}

bool SoloThread::TrySolo(SoloAction action) {
    if (!_state->ownToken) {
        // Created on demand, also after Dispose has cancelled and dropped the previous one.
        _state->ownToken.emplace();
    }
    return TrySolo(std::move(action), _state->ownToken->Token());
}

void SoloThread::BreakSchedule() {
    _state->queue.clear();
    // A running action started with the queue's own token sees this cancellation, though it keeps
    // its lease.
    Dispose();
}

void SoloThread::SetBusy() {
    _state->isBusy = true;
}

void SoloThread::Dispose() {
    if (_state->ownToken) {
        _state->ownToken->Cancel();
        _state->ownToken.reset();
    }
}

} // namespace Core::Heroes
