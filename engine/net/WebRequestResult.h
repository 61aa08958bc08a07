#pragma once

namespace Engine {

/// How a web request ended.
enum class WebRequestResult {
    InProgress,      ///< not finished yet
    Success,         ///< a response arrived with a status below 400 (redirects are not followed)
    ConnectionError, ///< no response: unreachable host, refused, time-out, TLS failure, aborted
    ProtocolError    ///< the server answered with an error status (400 and up) or a malformed reply
};

} // namespace Engine
