/*
 * Runs the stored continuation once when the web request completes.
 */
#include "framework/network/WebRequestAwaiter.h"

namespace Orvelle::Core {

WebRequestAwaiter::WebRequestAwaiter(std::shared_ptr<Engine::WebRequestAsyncOperation> operation)
    : asyncOperation(std::move(operation)) {
    _completion = asyncOperation->Completed.Subscribe([this] {
        if (callback) {
            // Moved to a local first, because the continuation may destroy this awaiter while it
            // runs.
            std::function<void()> continuation = std::move(callback);
            callback = nullptr;
            continuation();
        }
    });
}

} // namespace Orvelle::Core
