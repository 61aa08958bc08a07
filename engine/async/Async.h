#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

#include <coroutine>
#include <functional>

/// Awaitable waits on the main loop. Each takes an optional token; a cancelled wait throws
/// OperationCanceled from its co_await.
///
/// Compiler workaround: g++ 12 destroys the captures of a lambda written inside a co_await
/// expression twice. Name such a lambda first (`auto ready = [p] {...}; co_await WaitUntil(ready);`).
namespace Engine::Async {

namespace detail {
template <class Register>
struct WaitAwaiter {
    CancellationToken token;
    Register registerWait;
    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> waiter) { registerWait(waiter, token); }
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};
template <class Register>
WaitAwaiter<Register> MakeWait(CancellationToken token, Register registerWait) {
    return {std::move(token), std::move(registerWait)};
}
} // namespace detail

/// Resumes at the next async pass of the main loop.
inline auto Yield(CancellationToken token = {}) {
    return detail::MakeWait(std::move(token), [](std::coroutine_handle<> h, const CancellationToken& t) {
        Scheduler::Current().AddYield(h, t);
    });
}

/// Resumes in the async phase of the next frame.
inline auto NextFrame(CancellationToken token = {}) {
    return detail::MakeWait(std::move(token), [](std::coroutine_handle<> h, const CancellationToken& t) {
        Scheduler::Current().AddNextFrame(h, t);
    });
}

/// Resumes at the end of the current frame.
inline auto EndOfFrame(CancellationToken token = {}) {
    return detail::MakeWait(std::move(token), [](std::coroutine_handle<> h, const CancellationToken& t) {
        Scheduler::Current().AddEndOfFrame(h, t);
    });
}

/// Waits whole milliseconds of the given clock; resumes on a later frame, even for 0 ms.
inline auto Delay(int milliseconds, TimeKind clock = TimeKind::Game, CancellationToken token = {}) {
    double seconds = milliseconds / 1000.0;
    return detail::MakeWait(std::move(token),
                            [seconds, clock](std::coroutine_handle<> h, const CancellationToken& t) {
                                Scheduler::Current().AddDelay(h, seconds, clock, t);
                            });
}

/// Waits seconds of the given clock; resumes on a later frame, even for 0 s.
inline auto DelaySeconds(float seconds, TimeKind clock = TimeKind::Game, CancellationToken token = {}) {
    return detail::MakeWait(std::move(token),
                            [seconds, clock](std::coroutine_handle<> h, const CancellationToken& t) {
                                Scheduler::Current().AddDelay(h, seconds, clock, t);
                            });
}

/// Waits until `condition` holds: at once when it already does, else checked every async pass.
inline auto WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    struct Awaiter {
        std::function<bool()> condition;
        CancellationToken token;
        bool await_ready() const { return token.IsCancellationRequested() || condition(); }
        void await_suspend(std::coroutine_handle<> h) {
            Scheduler::Current().AddWaitUntil(h, condition, token);
        }
        void await_resume() const { token.ThrowIfCancellationRequested(); }
    };
    return Awaiter{std::move(condition), std::move(token)};
}

/// Waits while `condition` holds.
inline auto WaitWhile(std::function<bool()> condition, CancellationToken token = {}) {
    return WaitUntil([c = std::move(condition)] { return !c(); }, std::move(token));
}

/// Completes when every task has; the first exception among them is rethrown.
Task<void> WhenAll(std::vector<Task<void>> tasks);

} // namespace Engine::Async
