/*
 * Lets plain code finish a wait that coroutines are suspended on. The source, its awaiters and the
 * tasks from GetTask share one State, so a waiter can read the outcome after the source is gone. A
 * TrySet call stores the value or error, then Finish resumes the waiters in the order they
 * suspended. Nothing here locks, so completing and awaiting belong on one thread.
 */
#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// A task completed by hand. Awaiters resume inside the call that completes it. Only the first
/// TrySet call counts.
template <class T = void>
class CompletionSource {
    struct Empty {};
    using Stored = std::conditional_t<std::is_void_v<T>, Empty, T>;

    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    CompletionSource() : _state(std::make_shared<State>()) {}

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (_state->done) {
            return false;
        }
        _state->value.emplace(std::move(value));
        return Finish();
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        if (_state->done) {
            return false;
        }
        _state->value.emplace();
        return Finish();
    }
    // The error must not be null: await_resume takes a null error to mean that a value is present.
    bool TrySetException(std::exception_ptr error) {
        if (_state->done) {
            return false;
        }
        _state->error = std::move(error);
        return Finish();
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    [[nodiscard]] bool IsCompleted() const { return _state->done; }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        T await_resume() const {
            if (state->error) {
                std::rethrow_exception(state->error);
            }
            if constexpr (!std::is_void_v<T>) {
                // Copies the value, since several waiters may each read the same State.
                return *state->value;
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    /// A task that completes with this source.
    [[nodiscard]] Task<T> GetTask() const { return Wait(_state); }

private:
    static Task<T> Wait(std::shared_ptr<State> state) { co_return co_await Awaiter{state}; }
    bool Finish() {
        // Set before the resumes, so a waiter that awaits this source again goes straight through
        // instead of suspending.
        _state->done = true;
        // The loop walks a local list and touches no member, so a resumed waiter may destroy the
        // source.
        auto waiters = std::move(_state->waiters);
        _state->waiters.clear();
        for (auto waiter : waiters) {
            waiter.resume();
        }
        return true;
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
