#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Orvelle::Testing {

/// A tiny HTTP server on 127.0.0.1 (a free port) for tests. Every request gets the status set
/// with SetStatus and an empty body; status 0 means the server reads the request and never answers.
class LocalHttpServer {
public:
    explicit LocalHttpServer(int status = 200);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void SetStatus(int status) { _status = status; }
    [[nodiscard]] int Port() const { return _port; }
    /// "http://127.0.0.1:<port>/"
    [[nodiscard]] std::string Url() const;
    /// The request lines received so far ("HEAD / HTTP/1.1").
    [[nodiscard]] std::vector<std::string> RequestLines() const;
    [[nodiscard]] int RequestCount() const;

    /// A port on 127.0.0.1 where nothing listens (it was bound and released just now).
    [[nodiscard]] static int ClosedPort();

private:
    void Serve();
    void Answer(int client);

    int _listener = -1;
    int _port = 0;
    std::atomic<int> _status;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _requestLines;
    std::vector<int> _silentClients;
    std::thread _thread;
};

} // namespace Orvelle::Testing
