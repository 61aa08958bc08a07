#pragma once

namespace Engine {

/// How the device reaches the internet, as far as the platform knows.
enum class NetworkReachability {
    NotReachable,            ///< no connection at all
    ReachableViaMobileData,  ///< a cellular connection
    ReachableViaLocalNetwork ///< Wi-Fi or cable
};

/// The device's internet reachability. A desktop has no radio to ask, so it reports a local
/// network unless a test or a setting says otherwise. This is only the device's own view: it
/// does not prove that any server answers.
class Reachability {
public:
    [[nodiscard]] static NetworkReachability InternetReachability();
    /// Replaces what the platform reports until Reset.
    static void SetInternetReachability(NetworkReachability reachability);
    static void Reset();
};

} // namespace Engine
