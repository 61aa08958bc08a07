#include "engine/core/Application.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/ads/NimbraGameConfig.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

using Core::Ads::GameAnalytics;
using Core::Ads::NimbraAdsManager;

namespace {

class AdsGlueTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The rate-popup flag is kept in the key-value store: one of this test's own.
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::Prefs::Reset();
        Engine::PublisherSdk::Reset();
        // The manager remembers that the banner was already asked for, so the banner test would
        // otherwise depend on what ran before it.
        NimbraAdsManager::Reset();
        Engine::SdkStandInConfig config;
        // With no frames to wait, the SDK is ready once Initialize returns and the tests can use
        // it without ticking.
        config.InitializeAfterFrames = 0;
        config.AdDurationMs = 100;
        config.Interstitial["*"] = Engine::AdPlacementConfig{};
        Engine::PublisherSdk::UseStandInConfig(config);
        Engine::PublisherSdk::Initialize({"orvelle"});
    }
    void TearDown() override {
        Engine::PublisherSdk::Reset();
        Engine::Prefs::Reset();
        Engine::Application::Reset();
        EngineTest::TearDown();
    }
    Orvelle::Testing::TempFolder folder;
    static std::vector<std::string> Events() {
        std::vector<std::string> lines;
        for (const auto& event : Engine::PublisherSdk::AnalyticsEvents()) {
            lines.push_back(event.ToJsonLine());
        }
        return lines;
    }
};

TEST_F(AdsGlueTest, AnalyticsAreToldLevelNumbers) {
    GameAnalytics::AnalyticsLoadApplication();
    // The calls take zero-based indices and the events carry the index plus one: 0 is told as
    // level 1, and a restart at 4 as 5, both in the name and in the value.
    GameAnalytics::AnalyticsStartLevel(0);
    GameAnalytics::AnalyticsCompleteLevel(1);
    GameAnalytics::AnalyticsFailedLevel(2);
    GameAnalytics::AnalyticsRestartLevel(4);
    GameAnalytics::AnalyticsUpgradeStat("DamageStat");
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"({"event":"application_loaded"})",
                            R"({"event":"level_started","tag":"1","level":1})",
                            R"({"event":"level_completed","tag":"2","level":2,"score":0})",
                            R"({"event":"level_failed","level":3,"score":0})",
                            R"({"event":"custom","name":"restart_event_5","value":5})",
                            R"({"event":"custom","name":"DamageStat"})",
                        }));
}

TEST_F(AdsGlueTest, AnInterstitialShowsOnlyOnceTheRatePopupFlagIsSetAndTheContinuationRunsOnce) {
    int calls = 0;
    // Flag clear: the continuation runs at once, nothing is shown.
    EXPECT_FALSE(NimbraAdsManager::LaunchInterstitialMenu([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Engine::PublisherSdk::Requests().empty());

    Engine::PublisherSdk::SetRateAppPopupShown(true);
    EXPECT_TRUE(NimbraAdsManager::LaunchInterstitialSelectCharacter([&] { ++calls; }));
    // Still 1: with an ad taken on, the continuation waits for its end.
    EXPECT_EQ(calls, 1);
    // The ad lasts 100 ms, so 600 frames are only a limit for the failing case.
    ASSERT_TRUE(runtime->RunUntil([&] { return calls == 2; }, 600));
    // The extra frames would reveal a second call of the same continuation.
    runtime->RunFrames(30);
    EXPECT_EQ(calls, 2);

    // No callback and no ad is fine too.
    NimbraAdsManager::LaunchInterstitialRestart();
}

TEST_F(AdsGlueTest, TheBannerIsAskedForOncePerRunAfterTheFlag) {
    NimbraAdsManager::ShowBanner();
    EXPECT_FALSE(Engine::PublisherSdk::IsBannerVisible());
    Engine::PublisherSdk::SetRateAppPopupShown(true);
    // The call made with the flag clear must not use up the single request of the run. Of these
    // two, the first gets through and the second is dropped.
    NimbraAdsManager::ShowBanner();
    NimbraAdsManager::ShowBanner();
    int banners = 0;
    for (const auto& request : Engine::PublisherSdk::Requests()) {
        banners += request.kind == Engine::SdkRequestKind::ShowBanner ? 1 : 0;
    }
    EXPECT_EQ(banners, 1);
}

TEST(NimbraGameConfigTest, ReadsTheRemoteConfigurationKeepingDefaultsForWhatIsMissingOrWrong) {
    using Engine::Json::Value;
    EXPECT_EQ(Core::Ads::NimbraGameConfig::FromJson(Value::object()).LevelShowRateUs, 2);
    EXPECT_EQ(Core::Ads::NimbraGameConfig::FromJson(Value::object({{"LevelShowRateUs", 5}})).LevelShowRateUs,
              5);
    Engine::LogCapture log;
    // One field of the wrong type costs only that field: it keeps its default and is warned about,
    // while its neighbour is still read.
    const auto wrong = Core::Ads::NimbraGameConfig::FromJson(
        Value::object({{"LevelShowRateUs", "three"}, {"other_param", 7.5}}));
    EXPECT_EQ(wrong.LevelShowRateUs, 2);
    EXPECT_EQ(wrong.other_param, 7.5f);
    EXPECT_TRUE(log.Contains("LevelShowRateUs", Engine::LogType::Warning));
}

} // namespace
