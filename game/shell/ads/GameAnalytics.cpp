/*
 * Forwards game events to the publisher's SDK, turning level indexes that start at 0 into level
 * numbers on the way.
 */
#include "game/shell/ads/GameAnalytics.h"

#include "engine/core/Mathf.h"
#include "engine/services/PublisherSdk.h"

namespace Core::Ads {

namespace {
// Index 0 becomes level 1. The largest int stays as it is, where a plain + 1 would be signed
// overflow.
int LevelNumber(int level) {
    return Engine::Mathf::SaturatingAdd(level, 1);
}
} // namespace

void GameAnalytics::AnalyticsLoadApplication() {
    Engine::PublisherSdk::LogApplicationLoaded();
}

void GameAnalytics::AnalyticsStartLevel(int level) {
    Engine::PublisherSdk::LogLevelStarted(std::to_string(LevelNumber(level)), LevelNumber(level));
}

void GameAnalytics::AnalyticsCompleteLevel(int level) {
    Engine::PublisherSdk::LogLevelCompleted(std::to_string(LevelNumber(level)), LevelNumber(level), 0);
}

void GameAnalytics::AnalyticsFailedLevel(int level) {
    Engine::PublisherSdk::LogLevelFailed(LevelNumber(level), 0);
}

void GameAnalytics::AnalyticsRestartLevel(int level) {
    // Index 4 sends "restart_event_5" with value 5, so each level number has an event name of its
    // own.
    Engine::PublisherSdk::LogCustomEvent(RESTART + std::to_string(LevelNumber(level)), LevelNumber(level));
}

void GameAnalytics::AnalyticsUpgradeStat(const std::string& nameUpgrade) {
    Engine::PublisherSdk::LogCustomEvent(nameUpgrade);
}

} // namespace Core::Ads
