/*
 * Runs one HTTP request over libcurl's multi interface without blocking. SendWebRequest creates
 * the transfer and starts a coroutine that calls Poll in async passes until it returns true, then
 * finishes the operation. Setup failures and aborts are only recorded when they happen; Poll turns
 * them into a result, so each outcome reaches the caller by the same path. End stores that result
 * and destroys the transfer.
 */
#include "engine/net/WebRequest.h"

#include "engine/async/Async.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/net/CurlApi.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

/// Failures where a server did answer, but not in a way HTTP allows.
WebRequestResult ClassifyFailure(CURLcode code) {
    switch (code) {
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP_RETURNED_ERROR:
        return WebRequestResult::ProtocolError;
    default:
        return WebRequestResult::ConnectionError;
    }
}

} // namespace

/// The transfer behind a sent request. It runs without a thread of its own: each async pass of
/// the main loop advances it a little, and its sockets never block.
struct WebRequest::Transfer {
    const CurlApi* curl = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // libcurl keeps this address and writes to it during the transfer, so the buffer must live as
    // long as the easy handle and the struct must not be copied.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Non-empty when the constructor gave up; Poll must check it before using the handles, which
    // may be null.
    std::string setupError;

    Transfer(const std::string& url, const std::string& method, int timeoutSeconds) {
        curl = CurlApi::Get(&setupError);
        if (curl == nullptr) {
            return;
        }
        easy = curl->easy_init();
        multi = curl->multi_init();
        if (easy == nullptr || multi == nullptr) {
            setupError = "Could not start a web transfer";
            return;
        }
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl->easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Other schemes libcurl may support, such as file, are refused.
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Stops libcurl from using signals for time-outs, which is unsafe in a process with
        // several threads.
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A redirect is the final answer: a 302 is reported with its own code and counts as
        // success.
        curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        if (method == "HEAD") {
            // Makes libcurl send HEAD and not wait for a body.
            curl->easy_setopt(easy, CURLOPT_NOBODY, 1L);
        }
        // 5 seconds become 5000 ms; 0 stays 0, which libcurl reads as no limit.
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds) * 1000L);
        if (curl->multi_add_handle(multi, easy) != CURLM_OK) {
            setupError = "Could not queue a web transfer";
        }
    }
    ~Transfer() {
        if (curl == nullptr) {
            return;
        }
        // libcurl requires this order: detach the easy handle, clean it up, then clean up the
        // multi handle. The null checks cover a constructor that stopped halfway.
        if (easy != nullptr && multi != nullptr) {
            curl->multi_remove_handle(multi, easy);
        }
        if (easy != nullptr) {
            curl->easy_cleanup(easy);
        }
        if (multi != nullptr) {
            curl->multi_cleanup(multi);
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

/// Advances a sent request in the async passes and completes its operation there.
struct WebRequestPump {
    // Taking the pointer by value keeps the operation, and through it the request, alive in the
    // coroutine even if the caller drops both.
    static Task<void> Run(std::shared_ptr<WebRequestAsyncOperation> operation) {
        // Never complete inside SendWebRequest, even when the request fails at once.
        co_await Async::Yield();
        // Workaround: g++ 12 destroys a capturing lambda written inside a co_await expression
        // twice, so the condition is named first.
        auto poll = [operation] { return operation->GetWebRequest().Poll(); };
        co_await Async::WaitUntil(poll);
        operation->Finish();
    }
};

WebRequest::WebRequest(std::string url, std::string method)
    : _url(std::move(url)), _method(std::move(method)) {}

// Defined here, where Transfer is complete, because the unique_ptr must be able to delete it.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is needed for
    // shared_from_this when sending.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "HEAD"));
}

void WebRequest::SetTimeout(int seconds) {
    // Negative values become 0, meaning no limit. The value is read when the request is sent, so
    // later changes do not affect a running transfer.
    _timeoutSeconds = std::max(seconds, 0);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (_sent) {
        throw std::logic_error("The web request for " + _url + " was sent already");
    }
    if (!Scheduler::Exists()) {
        throw std::logic_error("Sending a web request needs a running engine");
    }
    // Set after both checks, so a call refused for lack of an engine does not use up the request.
    _sent = true;
    _transfer = std::make_unique<Transfer>(_url, _method, _timeoutSeconds);
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    WebRequestPump::Run(operation).Forget();
    return operation;
}

void WebRequest::Abort() {
    if (!IsDone()) {
        // Only a flag: the transfer is torn down by the next Poll. Set before sending, it makes
        // the request end as aborted at its first Poll.
        _abortRequested = true;
    }
}

bool WebRequest::Poll() {
    if (IsDone()) {
        return true;
    }
    // Tested before the transfer advances, so an abort wins even if the response has just come in.
    if (_abortRequested) {
        End(WebRequestResult::ConnectionError, "Request aborted");
        return true;
    }
    if (!_transfer->setupError.empty()) {
        End(WebRequestResult::ConnectionError, _transfer->setupError);
        return true;
    }
    int running = 0;
    const CurlApi& curl = *_transfer->curl;
    // Does the work that is ready now and returns. The running count is not needed, because
    // completion is read from the message queue below.
    CURLMcode status = curl.multi_perform(_transfer->multi, &running);
    if (status != CURLM_OK) {
        End(WebRequestResult::ConnectionError, curl.multi_strerror(status));
        return true;
    }
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(_transfer->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURLcode code = message->data.result;
        // Read before End destroys the handle, and also on failure, as a status may have arrived
        // before the error. It stays 0 if none did.
        curl.easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &_responseCode);
        if (code != CURLE_OK) {
            const char* detail =
                _transfer->errorBuffer[0] != '\0' ? _transfer->errorBuffer : curl.easy_strerror(code);
            // detail may point into the transfer's own buffer; End takes a std::string by value,
            // so the text is copied before the transfer goes.
            End(ClassifyFailure(code), detail);
        } else if (_responseCode >= 400) {
            End(WebRequestResult::ProtocolError, "HTTP status " + std::to_string(_responseCode));
        } else {
            End(WebRequestResult::Success, {});
        }
        return true;
    }
    return false;
}

void WebRequest::End(WebRequestResult result, std::string error) {
    // Leaving InProgress is what makes IsDone true, so later Poll calls return before touching the
    // transfer released below.
    _result = result;
    _error = std::move(error);
    _transfer.reset();
}

} // namespace Engine
