#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Orvelle::Core {

/// The application-wide network flag that the ad buttons read, and the optional probe that keeps
/// it true to whether an outside web server answers.
class Network {
public:
    /// False until the first CheckConnection; without the probe it is then true for good.
    static inline bool IsNetworkAvailable = false;

    /// Real-time pause between two probes.
    static constexpr int NextTimeNetworkCheckDelayMs = 5000;
    /// Real-time pause taken instead of a request while the device reports no connection.
    static constexpr int NetworkNotReachableDelayMs = 1000;
    /// Seconds one probe request may take.
    static constexpr int CheckRequestTimeoutSeconds = 5;
    /// The default of the EchoServer setting: a public site that answers HEAD with 200.
    static constexpr const char* DefaultEchoServer = "https://example.com/";

    /// The address the probe asks (a setting).
    [[nodiscard]] static const std::string& EchoServer();
    static void SetEchoServer(std::string address);

    /// With the probe off: sets the flag to true. With it on: starts the probe loop unless one
    /// runs (or ran and was stopped). Runs synchronously up to its first wait.
    static void CheckConnection();
    /// Asks the running probe to end at its next check; a stopped probe is not started again.
    static void StopCheckConnection();
    /// Switches the probe on or off for later CheckConnection calls.
    static void SetCheckConnectionState(bool state);

    /// Back to the start-up state: flag false, probe off and never started, default address (tests).
    static void Reset();

private:
    static Engine::Task<void> RunCheckConnection();
    /// One probe: false after a pause while the device reports no connection, else the request.
    static Engine::Task<bool> IsSuccessNetwork();
    static Engine::Task<bool> CheckInternetConnection();

    static inline bool m_needToCheckConnection = false;
    static inline std::unique_ptr<Engine::CancellationTokenSource> m_cancellationTokenSource;
};

} // namespace Orvelle::Core
