#pragma once

#include <string>

namespace Core::Ads {

/// The game's analytics events. `level` is a level index; the SDK is told the level number.
class GameAnalytics {
public:
    static constexpr const char* RESTART = "restart_event_";

    static void AnalyticsLoadApplication();
    static void AnalyticsStartLevel(int level);
    static void AnalyticsCompleteLevel(int level);
    static void AnalyticsFailedLevel(int level);
    /// "restart_event_" + the level number, with the level number as value.
    static void AnalyticsRestartLevel(int level);
    /// A custom event named after the upgraded stat's class.
    static void AnalyticsUpgradeStat(const std::string& nameUpgrade);
};

} // namespace Core::Ads
