/*
 * Runs a small HTTP server on its own thread, so that tests can make real requests without leaving
 * the machine. The constructor binds and listens before it starts the thread, and the thread then
 * accepts one client at a time, records its request line and answers with the current status. The
 * recorded lines are shared with the test's thread under a mutex, while the status and the stop
 * flag are atomics. Waits use short polls, so the destructor can stop and join the thread.
 */
#include "support/LocalHttpServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Orvelle::Testing {

namespace {

// Returns a bound socket that the caller must close and writes its port to `port`; it does not
// listen yet. On failure it throws.
int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("test server: no socket");
    }
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("test server: cannot bind 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(int status) : _status(status) {
    _listener = BindLoopback(_port);
    // A constructor that throws gets no destructor call, so the listener is closed by hand here.
    if (::listen(_listener, 16) != 0) {
        ::close(_listener);
        throw std::runtime_error("test server: cannot listen");
    }
    _thread = std::thread([this] { Serve(); });
}

// The order matters: the thread is joined first, so nothing uses the sockets or the list of silent
// clients while they are closed.
LocalHttpServer::~LocalHttpServer() {
    _stopping = true;
    _thread.join();
    for (int client : _silentClients) {
        ::close(client);
    }
    ::close(_listener);
}

std::string LocalHttpServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

std::vector<std::string> LocalHttpServer::RequestLines() const {
    std::lock_guard lock(_mutex);
    return _requestLines;
}

int LocalHttpServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_requestLines.size());
}

// The socket is bound but never listens, and it is closed before the port is returned.
int LocalHttpServer::ClosedPort() {
    int port = 0;
    ::close(BindLoopback(port));
    return port;
}

void LocalHttpServer::Serve() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // The 10 ms limit lets the loop look at the stop flag even when no client comes.
        if (::poll(&waiting, 1, 10) <= 0) {
            continue;
        }
        int client = ::accept(_listener, nullptr, nullptr);
        if (client >= 0) {
            Answer(client);
        }
    }
}

void LocalHttpServer::Answer(int client) {
    std::string received;
    char buffer[1024];
    // Reads up to the blank line that ends the headers; a request body is not waited for.
    while (received.find("\r\n\r\n") == std::string::npos && !_stopping) {
        pollfd readable{client, POLLIN, 0};
        if (::poll(&readable, 1, 10) <= 0) {
            continue;
        }
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        // The client closed or the read failed; whatever arrived so far is still recorded below.
        if (n <= 0) {
            break;
        }
        received.append(buffer, static_cast<size_t>(n));
    }
    {
        // Recorded before the answer is sent, so a client that has its response already finds its
        // request counted.
        std::lock_guard lock(_mutex);
        _requestLines.push_back(received.substr(0, received.find("\r\n")));
    }
    int status = _status;
    if (status == 0) {
        // Kept open so that the client waits instead of seeing a closed connection; the destructor
        // closes it.
        _silentClients.push_back(client);
        return;
    }
    std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    if (status == 301) {
        // Points back at this server, so a client that follows the redirect leaves a second
        // request line.
        response += "Location: " + Url() + "elsewhere\r\n";
    }
    // HTTP does not allow a Content-Length header on a 204 response.
    if (status != 204) {
        response += "Content-Length: 0\r\n";
    }
    // MSG_NOSIGNAL in the send below keeps a client that has already gone from ending the test
    // process with SIGPIPE.
    response += "Connection: close\r\n\r\n";
    ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(client);
}

} // namespace Orvelle::Testing
