#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace Engine {

class WebRequest;

/// The progress of a sent web request. It completes on the main loop, in an async pass of a later
/// frame than the one that sent it.
class WebRequestAsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}
    WebRequestAsyncOperation(const WebRequestAsyncOperation&) = delete;
    WebRequestAsyncOperation& operator=(const WebRequestAsyncOperation&) = delete;

    [[nodiscard]] bool IsDone() const { return _done; }
    /// The request this operation sends; it holds the outcome.
    [[nodiscard]] WebRequest& GetWebRequest() const { return *_request; }

    /// Raised once, on the main loop, when the request has ended.
    Event<> Completed;

private:
    friend struct WebRequestPump;
    void Finish();

    std::shared_ptr<WebRequest> _request;
    bool _done = false;
};

} // namespace Engine
