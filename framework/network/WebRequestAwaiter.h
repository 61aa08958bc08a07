#pragma once

#include "engine/core/Event.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace Orvelle::Core {

/// Lets a task wait for an engine web request: `co_await request->SendWebRequest();`. The
/// continuation runs on the main loop when the operation completes.
class WebRequestAwaiter {
public:
    /// Stores the operation and subscribes to its completion.
    explicit WebRequestAwaiter(std::shared_ptr<Engine::WebRequestAsyncOperation> operation);
    WebRequestAwaiter(WebRequestAwaiter&&) = delete;

    [[nodiscard]] bool IsCompleted() const { return asyncOperation->IsDone(); }
    /// Stores the continuation to run on completion.
    void OnCompleted(std::function<void()> continuation) { callback = std::move(continuation); }
    /// Nothing: the request itself carries the outcome.
    void GetResult() const {}

    // The coroutine protocol, through the three above.
    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) {
        OnCompleted([waiter] { waiter.resume(); });
    }
    void await_resume() const { GetResult(); }

private:
    std::shared_ptr<Engine::WebRequestAsyncOperation> asyncOperation;
    std::function<void()> callback;
    // Ends with the awaiter, so a completion after a dropped wait calls nothing.
    Engine::Subscription _completion;
};

/// An awaiter for the operation.
[[nodiscard]] inline WebRequestAwaiter
GetAwaiter(std::shared_ptr<Engine::WebRequestAsyncOperation> operation) {
    return WebRequestAwaiter(std::move(operation));
}

/// Makes `co_await request->SendWebRequest()` work in code that sees this namespace.
[[nodiscard]] inline WebRequestAwaiter
operator co_await(std::shared_ptr<Engine::WebRequestAsyncOperation> operation) {
    return WebRequestAwaiter(std::move(operation));
}

} // namespace Orvelle::Core
