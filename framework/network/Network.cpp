/*
 * Keeps one program-wide flag for whether the network answers. CheckConnection either sets the
 * flag to true at once or starts a single detached loop that probes, stores the result, waits and
 * repeats until cancelled. A probe asks the device first and sends a HEAD request only when a
 * connection is reported. The cancellation source doubles as the mark that a loop was started.
 */
#include "framework/network/Network.h"

#include "engine/async/Async.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "framework/network/WebRequestAwaiter.h"

namespace Orvelle::Core {

namespace {
std::string& EchoServerSetting() {
    static std::string address = Network::DefaultEchoServer;
    return address;
}
} // namespace

const std::string& Network::EchoServer() {
    return EchoServerSetting();
}

void Network::SetEchoServer(std::string address) {
    EchoServerSetting() = std::move(address);
}

void Network::CheckConnection() {
    RunCheckConnection().Forget();
}

void Network::StopCheckConnection() {
    if (m_cancellationTokenSource) {
        m_cancellationTokenSource->Cancel();
    }
}

void Network::SetCheckConnectionState(bool state) {
    // Read only when RunCheckConnection starts, so switching it off doesn't end a running loop;
    // StopCheckConnection does that.
    m_needToCheckConnection = state;
}

void Network::Reset() {
    // Cancelled before the source is dropped, since afterwards nothing could stop a loop that is
    // still waiting.
    StopCheckConnection();
    m_cancellationTokenSource.reset();
    m_needToCheckConnection = false;
    IsNetworkAvailable = false;
    SetEchoServer(DefaultEchoServer);
}

Engine::Task<void> Network::RunCheckConnection() {
    if (!m_needToCheckConnection) {
        IsNetworkAvailable = true;
        co_return;
    }
    // A cancelled source counts too, so only Reset makes a new start possible.
    if (m_cancellationTokenSource) {
        co_return;
    }
    m_cancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
    Engine::CancellationToken token = m_cancellationTokenSource->Token();
    while (!token.IsCancellationRequested()) {
        IsNetworkAvailable = co_await IsSuccessNetwork();
        // The token isn't passed to the wait, so a stop takes effect at the next loop test. With
        // no connection a round takes 1000 + 5000 ms.
        co_await Engine::Async::Delay(NextTimeNetworkCheckDelayMs, Engine::TimeKind::Real);
    }
}

Engine::Task<bool> Network::IsSuccessNetwork() {
    if (Engine::Reachability::InternetReachability() == Engine::NetworkReachability::NotReachable) {
        co_await Engine::Async::Delay(NetworkNotReachableDelayMs, Engine::TimeKind::Real);
        co_return false;
    }
    co_return co_await CheckInternetConnection();
}

Engine::Task<bool> Network::CheckInternetConnection() {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Head(EchoServer());
    request->SetTimeout(CheckRequestTimeoutSeconds);
    co_await request->SendWebRequest();
    const Engine::WebRequestResult result = request->Result();
    const bool failed = result == Engine::WebRequestResult::ConnectionError ||
                        result == Engine::WebRequestResult::ProtocolError;
    // A reply of 204, for example, counts as no network.
    co_return !failed && request->ResponseCode() == 200;
}

} // namespace Orvelle::Core
