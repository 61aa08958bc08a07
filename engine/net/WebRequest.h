#pragma once

#include "engine/net/WebRequestResult.h"

#include <memory>
#include <string>

namespace Engine {

class WebRequestAsyncOperation;

/// One HTTP or HTTPS request. It is sent once and advances on the main loop without blocking it;
/// its outcome is read from it once its operation is done.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// A HEAD request for `url`: headers only, redirects not followed.
    [[nodiscard]] static std::shared_ptr<WebRequest> Head(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] const std::string& Url() const { return _url; }
    [[nodiscard]] const std::string& Method() const { return _method; }
    /// Seconds the whole request may take before it ends as a connection error; 0 for no limit.
    [[nodiscard]] int Timeout() const { return _timeoutSeconds; }
    void SetTimeout(int seconds);

    /// Starts the request. It completes in an async pass of a later frame, never inside this call.
    /// Needs a running engine; a request can be sent only once.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    /// Ends a request still running as a connection error, at the next async pass.
    void Abort();

    [[nodiscard]] bool IsDone() const { return _result != WebRequestResult::InProgress; }
    [[nodiscard]] WebRequestResult Result() const { return _result; }
    /// The status code of the response, or 0 when none arrived.
    [[nodiscard]] long ResponseCode() const { return _responseCode; }
    /// What went wrong, in words; empty on success.
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    struct Transfer;
    friend struct WebRequestPump;

    WebRequest(std::string url, std::string method);
    /// Advances the transfer; true once the request has ended.
    bool Poll();
    void End(WebRequestResult result, std::string error);

    std::string _url;
    std::string _method;
    int _timeoutSeconds = 0;
    bool _sent = false;
    bool _abortRequested = false;
    WebRequestResult _result = WebRequestResult::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace Engine
