#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace detail {

/// Every live task frame, so a runtime shutdown can free the ones still waiting.
class TaskFrames {
public:
    static void Add(void* frame);
    static void Remove(void* frame);
    /// Destroys every frame still suspended; only at shutdown, after the waits were dropped.
    static void DestroyAll();
    [[nodiscard]] static size_t Count();
};

struct TaskStateBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool done = false;
    bool observed = false; // the result or the error was taken by an awaiter
    bool detached = false; // nobody will await it any more
    bool reported = false;
    std::vector<std::function<void()>> whenDone;

    /// Logs an escaped exception of a task nobody awaits (cancellations end quietly).
    void ReportIfUnobserved();
    void RunWhenDone();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
            std::shared_ptr<TaskState<T>> s = frame.promise().state;
            s->done = true;
            std::coroutine_handle<> next = std::exchange(s->continuation, nullptr);
            frame.destroy();
            s->RunWhenDone();
            if (!next) {
                if (s->detached) {
                    s->ReportIfUnobserved();
                }
                return std::noop_coroutine();
            }
            return next;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->exception = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
    ~Promise() { TaskFrames::Remove(std::coroutine_handle<Promise>::from_promise(*this).address()); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() {}
    ~Promise() { TaskFrames::Remove(std::coroutine_handle<Promise>::from_promise(*this).address()); }
};

} // namespace detail

/// An asynchronous operation written as a coroutine. It runs synchronously up to its first wait
/// and resumes only on the main loop. Await it once with `co_await`, or call Forget() to let it
/// run on its own: an exception that escapes a forgotten task is logged as an error.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    Task(Task&& other) noexcept : _state(std::move(other._state)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            _state = std::move(other._state);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Drop(); }

    [[nodiscard]] bool IsValid() const { return _state != nullptr; }
    [[nodiscard]] bool IsCompleted() const { return _state && _state->done; }
    [[nodiscard]] bool IsFaulted() const { return IsCompleted() && _state->exception != nullptr; }
    [[nodiscard]] std::exception_ptr Exception() const { return _state ? _state->exception : nullptr; }

    /// Lets the task run on its own; an escaped exception is logged.
    void Forget() { Drop(); }

    /// Runs `callback` when the task completes, or at once when it already has.
    void OnCompleted(std::function<void()> callback) {
        if (!_state || _state->done) {
            callback();
        } else {
            _state->whenDone.push_back(std::move(callback));
        }
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { state->continuation = waiter; }
        T await_resume() {
            state->observed = true;
            if (state->exception) {
                std::rethrow_exception(state->exception);
            }
            if constexpr (!std::is_void_v<T>) {
                return std::move(*state->value);
            }
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

private:
    void Drop() {
        if (!_state) {
            return;
        }
        _state->detached = true;
        if (_state->done) {
            _state->ReportIfUnobserved();
        } else {
            // Whoever awaited through this object is gone with it.
            _state->continuation = nullptr;
        }
        _state.reset();
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
    TaskFrames::Add(std::coroutine_handle<Promise>::from_promise(*this).address());
    return Task<T>(this->state);
}
inline Task<void> Promise<void>::get_return_object() {
    TaskFrames::Add(std::coroutine_handle<Promise>::from_promise(*this).address());
    return Task<void>(this->state);
}
} // namespace detail

/// A task that has already completed.
inline Task<void> CompletedTask() {
    co_return;
}

} // namespace Engine
