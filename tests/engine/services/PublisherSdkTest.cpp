#include "engine/services/PublisherSdk.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Testing::TempDir;

namespace {

// 60 headless frames a second: 30 frames are 500 ms.
constexpr int HalfSecondMs = 500;
constexpr int HalfSecondFrames = 30;

class PublisherSdkTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The path outlives the fixture, so the old one is kept here and put back in TearDown.
        _savedPath = Application::PersistentDataPath();
        Application::SetPersistentDataPath(dir.Path());
        // The preferences are dropped after the path has changed, so that the next read comes from
        // the temporary folder and not from values loaded earlier.
        Prefs::Reset();
        PublisherSdk::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        PublisherSdk::Reset();
        Prefs::Reset();
        // The path is restored last, so the resets above still run while it names the temporary
        // folder.
        Application::SetPersistentDataPath(_savedPath);
    }

    /// A started, initialised SDK whose placements all have ads lasting half a second.
    static void StartWith(SdkStandInConfig config) {
        // The configuration has to be in place before Initialize, which begins the wait it
        // describes.
        PublisherSdk::UseStandInConfig(std::move(config));
        PublisherSdk::Initialize({"orvelle"});
    }
    // Builds a configuration that is ready as soon as Initialize returns and has one "*" entry for
    // both ad formats. The outcomes are shared by rewarded ads and interstitials; with an empty
    // list the ads are watched to the end.
    static SdkStandInConfig Immediate(std::vector<AdOutcome> outcomes = {}) {
        SdkStandInConfig config;
        config.InitializeAfterFrames = 0;
        config.AdDurationMs = HalfSecondMs;
        AdPlacementConfig any;
        any.Outcomes = std::move(outcomes);
        config.Rewarded[SdkStandInConfig::AnyPlacement] = any;
        config.Interstitial[SdkStandInConfig::AnyPlacement] = any;
        return config;
    }

    /// Ticks until `done` holds; the number of frames it took, or -1 after `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is tested before each tick, so 0 means it already held on entry, and a
        // condition met by the 30th tick gives 30.
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) {
                return frames;
            }
            Tick();
        }
        return -1;
    }

    TempDir dir;

private:
    std::filesystem::path _savedPath;
};

/// Records each completion of a rewarded show.
struct Completions {
    std::vector<bool> results;
    // The handler keeps a pointer to this object, so a Completions must outlive the show it is
    // passed to and must not be moved meanwhile.
    std::function<void(bool)> Handler() {
        return [this](bool watched) { results.push_back(watched); };
    }
};

} // namespace

TEST_F(PublisherSdkTest, ReportsInitialisedOnceItsFramesAndRealTimeHavePassed) {
    struct Case {
        int frames;
        int ms;
        int expectedFrames;
    };
    // Both waits run side by side and the longer one decides. At 60 frames a second 500 ms are 30
    // frames, so {2, 500} takes 30 and {40, 500} takes 40.
    const std::vector<Case> cases = {
        {0, 0, 0},              // ready when the start call returns
        {1, 0, 1},              // the next frame
        {5, 0, 5},              //
        {0, 100, 6},            // 6 frames of 1/60 s are 100 ms
        {2, HalfSecondMs, 30},  // the later of the two
        {40, HalfSecondMs, 40}, //
    };
    for (const Case& c : cases) {
        PublisherSdk::Reset();
        // Frames that pass before the start must not count towards the wait.
        Tick(3);
        SdkStandInConfig config;
        config.InitializeAfterFrames = c.frames;
        config.InitializeAfterMs = c.ms;
        PublisherSdk::UseStandInConfig(config);
        EXPECT_FALSE(PublisherSdk::IsInitialized()) << "not before it is started";
        PublisherSdk::Initialize({"orvelle"});
        EXPECT_TRUE(PublisherSdk::IsStarted());
        EXPECT_EQ(FramesUntil(PublisherSdk::IsInitialized), c.expectedFrames)
            << c.frames << " frames, " << c.ms << " ms";
    }
    EXPECT_TRUE(log.Has("SDK: started with the application key 'orvelle'"));
}

TEST_F(PublisherSdkTest, ASecondStartIsIgnoredAndDoesNotRestartTheWait) {
    SdkStandInConfig config;
    config.InitializeAfterFrames = 10;
    PublisherSdk::UseStandInConfig(config);
    PublisherSdk::Initialize({"orvelle"});
    Tick(6);
    PublisherSdk::Initialize({"orvelle"});
    EXPECT_TRUE(log.Contains("already started", LogType::Warning));
    // Six of the ten frames have passed, so four remain; a restarted wait would take ten.
    EXPECT_EQ(FramesUntil(PublisherSdk::IsInitialized), 4);
}

TEST_F(PublisherSdkTest, PlacementsHaveAdsAsConfigured) {
    SdkStandInConfig config = Immediate();
    // Only the rewarded list loses its "*" entry. The interstitial list keeps it, so the same
    // unlisted name gives a different answer for each format.
    config.Rewarded.erase(SdkStandInConfig::AnyPlacement);
    config.Rewarded["listed"] = {};
    // Indexing creates the entry with default values, so each of these lines changes one setting
    // only.
    config.Rewarded["empty"].HasAds = false;
    config.Rewarded["later"].AvailableAfterMs = HalfSecondMs;
    config.Interstitial["empty"].HasAds = false;
    StartWith(config);

    EXPECT_TRUE(PublisherSdk::IsRewardedAvailable("listed"));
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("empty"));
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("unlisted")) << "no \"*\" entry: no ads";
    EXPECT_TRUE(PublisherSdk::IsInterstitialAvailable("unlisted")) << "\"*\" covers it";
    EXPECT_FALSE(PublisherSdk::IsInterstitialAvailable("empty")) << "its own entry wins over \"*\"";
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("later"));
    // The SDK is initialised at the start, so the whole 500 ms still lie ahead: 30 frames.
    EXPECT_EQ(FramesUntil([] { return PublisherSdk::IsRewardedAvailable("later"); }), HalfSecondFrames);
}

TEST_F(PublisherSdkTest, NoAdsBeforeTheSdkIsInitialised) {
    SdkStandInConfig config = Immediate();
    config.InitializeAfterFrames = 2;
    StartWith(config);
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("a"));
    Completions completions;
    // A refused show returns false and still owes its caller an answer, which arrives with the
    // ticks below.
    EXPECT_FALSE(PublisherSdk::ShowRewarded("a", completions.Handler()));
    Tick(2);
    EXPECT_EQ(completions.results, std::vector<bool>{false});
    EXPECT_TRUE(PublisherSdk::IsRewardedAvailable("a"));
}

TEST_F(PublisherSdkTest, AnAdCanWaitForACountOfAvailabilityChecks) {
    SdkStandInConfig config = Immediate();
    // Two checks have to fail before the ad is there, so the third is the first to succeed, and
    // later ones keep succeeding. If the refused show counted as a check, the second check would
    // already succeed.
    config.Rewarded["counted"].AvailableAfterChecks = 2;
    StartWith(config);
    EXPECT_FALSE(PublisherSdk::ShowRewarded("counted", {})) << "a show is not a check";
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("counted"));
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("counted"));
    EXPECT_TRUE(PublisherSdk::IsRewardedAvailable("counted"));
    EXPECT_TRUE(PublisherSdk::IsRewardedAvailable("counted"));
    EXPECT_TRUE(PublisherSdk::IsRewardedAvailable("other")) << "each placement counts its own checks";
}

TEST_F(PublisherSdkTest, EachShowTakesTheNextOutcomeAndTheLastOneRepeats) {
    // There are three outcomes for four shows, so the fourth takes Watched again.
    StartWith(Immediate({AdOutcome::ClosedEarly, AdOutcome::Failed, AdOutcome::Watched}));
    struct Expected {
        bool watched;
        int frames; // from the show to the completion
    };
    const std::vector<Expected> expected = {
        {false, HalfSecondFrames}, // closed early: at the end of the ad
        {false, 1},                // failed: never shown, answered on the next frame
        {true, HalfSecondFrames},
        {true, HalfSecondFrames},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        // A fresh recorder for each round keeps a late second completion from being counted in the
        // next one.
        Completions completions;
        EXPECT_TRUE(PublisherSdk::ShowRewarded("ad_rewarded_x", completions.Handler())) << i;
        EXPECT_TRUE(completions.results.empty()) << "never inside the call that asked";
        EXPECT_EQ(FramesUntil([&] { return !completions.results.empty(); }), expected[i].frames) << i;
        EXPECT_EQ(completions.results, std::vector<bool>{expected[i].watched}) << i;
        // Waiting two more ad lengths gives a repeated completion time to appear.
        Tick(HalfSecondFrames * 2);
        EXPECT_EQ(completions.results.size(), 1u) << "called exactly once";
        EXPECT_FALSE(PublisherSdk::CurrentAd()) << i;
    }
}

TEST_F(PublisherSdkTest, ARefusedShowCallsBackOnceOnTheNextFrame) {
    SdkStandInConfig config = Immediate();
    config.Rewarded[SdkStandInConfig::AnyPlacement].HasAds = false;
    config.Interstitial[SdkStandInConfig::AnyPlacement].HasAds = false;
    StartWith(config);
    Completions rewarded;
    int closed = 0;
    // Refusal is told twice: at once by the return value, and on the next frame by the callback.
    // Code that acts on both handles one refusal two times.
    EXPECT_FALSE(PublisherSdk::ShowRewarded("r", rewarded.Handler()));
    EXPECT_FALSE(PublisherSdk::ShowInterstitial("i", [&] { ++closed; }));
    EXPECT_TRUE(rewarded.results.empty());
    EXPECT_EQ(closed, 0);
    Tick();
    EXPECT_EQ(rewarded.results, std::vector<bool>{false});
    EXPECT_EQ(closed, 1);
    Tick(10);
    EXPECT_EQ(rewarded.results.size(), 1u);
    EXPECT_EQ(closed, 1);
    // Refused shows are recorded as well, in call order, with false as the last member.
    EXPECT_EQ(PublisherSdk::Requests(),
              (std::vector<SdkRequest>{{SdkRequestKind::ShowRewarded, "r", false},
                                       {SdkRequestKind::ShowInterstitial, "i", false}}));
}

TEST_F(PublisherSdkTest, OneAdShowsAtATime) {
    StartWith(Immediate());
    Completions first;
    Completions second;
    int closed = 0;
    ASSERT_TRUE(PublisherSdk::ShowRewarded("a", first.Handler()));
    // While one ad is showing, other placements of both formats report no ad, although the "*"
    // entry covers them.
    EXPECT_FALSE(PublisherSdk::IsRewardedAvailable("b"));
    EXPECT_FALSE(PublisherSdk::IsInterstitialAvailable("c"));
    EXPECT_FALSE(PublisherSdk::ShowRewarded("b", second.Handler()));
    EXPECT_FALSE(PublisherSdk::ShowInterstitial("c", [&] { ++closed; }));
    // One frame is enough to answer the two refused shows, while the ad for "a" still has 29 of
    // its 30 frames to run.
    Tick();
    EXPECT_EQ(second.results, std::vector<bool>{false});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(first.results.empty());
    Tick(HalfSecondFrames);
    EXPECT_EQ(first.results, std::vector<bool>{true});
    EXPECT_TRUE(PublisherSdk::IsRewardedAvailable("b"));
}

TEST_F(PublisherSdkTest, TheShowingAdCountsDownAndClosingItEarlyPaysNothing) {
    StartWith(Immediate());
    EXPECT_FALSE(PublisherSdk::CloseShowingAd()) << "nothing to close";
    Completions completions;
    ASSERT_TRUE(PublisherSdk::ShowRewarded("ad_rewarded_x", completions.Handler()));
    std::optional<ShowingAd> ad = PublisherSdk::CurrentAd();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->format, AdFormat::Rewarded);
    EXPECT_EQ(ad->placement, "ad_rewarded_x");
    EXPECT_DOUBLE_EQ(ad->durationSeconds, 0.5);
    // No frame has passed since the show, so all of the time is left.
    EXPECT_DOUBLE_EQ(ad->secondsLeft, 0.5);
    Tick(12);
    ad = PublisherSdk::CurrentAd();
    ASSERT_TRUE(ad);
    // Twelve frames of 1/60 s are 0.2 s, which leaves 0.3 of 0.5 s. The tolerance allows for
    // rounding in the sum of frame times.
    EXPECT_NEAR(ad->secondsLeft, 0.3, 1e-9);
    EXPECT_FALSE(ad->closing);

    // Closing only marks the ad. It stays current, with `closing` set, until the next tick ends it
    // and reports false.
    EXPECT_TRUE(PublisherSdk::CloseShowingAd());
    EXPECT_TRUE(PublisherSdk::CurrentAd()->closing);
    EXPECT_TRUE(completions.results.empty()) << "the SDK ends it on the main loop";
    Tick();
    EXPECT_EQ(completions.results, std::vector<bool>{false});
    EXPECT_FALSE(PublisherSdk::CurrentAd());
    // This runs past the moment when the ad would have ended by itself, to show that no second
    // completion follows.
    Tick(HalfSecondFrames);
    EXPECT_EQ(completions.results.size(), 1u);
}

TEST_F(PublisherSdkTest, AnInterstitialCallsItsCloseCallbackOnceWhenItCloses) {
    StartWith(Immediate({AdOutcome::Watched, AdOutcome::ClosedEarly, AdOutcome::Failed}));
    // The close callback carries no result, so all three outcomes look alike to the caller except
    // in time: 30 frames for an ad that was shown, 1 for one that failed.
    for (int frames : {HalfSecondFrames, HalfSecondFrames, 1}) {
        int closed = 0;
        EXPECT_TRUE(PublisherSdk::ShowInterstitial("ad_interstitial_x", [&] { ++closed; }));
        EXPECT_EQ(FramesUntil([&] { return closed > 0; }), frames);
        Tick(HalfSecondFrames * 2);
        EXPECT_EQ(closed, 1);
    }
    // The list of outcomes is used up, so this show takes the last one, Failed, again.
    EXPECT_TRUE(PublisherSdk::ShowInterstitial("ad_interstitial_x", nullptr)) << "a callback is optional";
    Tick(HalfSecondFrames);
    EXPECT_FALSE(PublisherSdk::CurrentAd());
}

TEST_F(PublisherSdkTest, ACallerWhoseOwnerIsDestroyedIsNeverCalledBack) {
    SdkStandInConfig config = Immediate();
    config.Rewarded["none"].HasAds = false;
    StartWith(config);
    struct Case {
        const char* placement;
        int framesBefore;
        bool immediate; // destroyed at once, not at the end of the frame
    };
    // The cases cover an owner destroyed 5 frames into a 30-frame ad, one destroyed before the
    // first tick, and one whose show was refused and whose answer is still waiting for the next
    // frame.
    for (const Case& c : {Case{"ad", 5, false}, Case{"ad", 0, true}, Case{"none", 0, true}}) {
        GameObject* owner = GameObject::Create("Owner");
        int calls = 0;
        // The token ties the callback to the owner's life. It cancels the callback only: the ad
        // runs to its end without it.
        PublisherSdk::ShowRewarded(
            c.placement, [&](bool) { ++calls; }, owner->GetCancellationTokenOnDestroy());
        Tick(c.framesBefore);
        if (c.immediate) {
            Object::DestroyImmediate(owner);
        } else {
            Object::Destroy(owner);
        }
        // Sixty frames outlast the ad, so a callback would have come by now and the next case
        // starts with no ad showing.
        Tick(HalfSecondFrames * 2);
        EXPECT_EQ(calls, 0) << c.placement << " destroyed after " << c.framesBefore;
        EXPECT_FALSE(PublisherSdk::CurrentAd()) << "the ad itself still ends";
    }
}

TEST_F(PublisherSdkTest, ACompletionMayShowTheNextAd) {
    StartWith(Immediate());
    Completions second;
    bool secondAccepted = false;
    // The second show is asked for inside the first one's completion. It is accepted only if the
    // SDK clears the current ad before it calls back.
    PublisherSdk::ShowRewarded(
        "a", [&](bool) { secondAccepted = PublisherSdk::ShowRewarded("b", second.Handler()); });
    Tick(HalfSecondFrames);
    EXPECT_TRUE(secondAccepted) << "the first ad is off the screen before its completion runs";
    // The second ad started on the frame that ended the first, so it needs its own 30 frames from
    // there.
    Tick(HalfSecondFrames);
    EXPECT_EQ(second.results, std::vector<bool>{true});
}

TEST_F(PublisherSdkTest, ShuttingTheLoopDownMidAdLeavesNoAdShowing) {
    StartWith(Immediate());
    int calls = 0;
    PublisherSdk::ShowRewarded("a", [&](bool) { ++calls; });
    Tick(3);
    ASSERT_TRUE(PublisherSdk::CurrentAd());
    // Destroying the runtime stops the main loop that would have ended the ad, so the showing ad
    // has to be cleared without it and its completion dropped.
    runtime.reset();
    EXPECT_FALSE(PublisherSdk::CurrentAd());
    EXPECT_EQ(calls, 0);
    // A new loop runs past the old ad's end to show that its completion was not carried over.
    runtime = std::make_unique<Runtime>();
    Tick(HalfSecondFrames * 2);
    EXPECT_EQ(calls, 0);
}

TEST_F(PublisherSdkTest, AnalyticsEventsGoToTheLogAndToTheDataFolder) {
    const std::string earlier = "{\"event\":\"application_loaded\"}\n";
    // This line stands for the log of an earlier run and has to survive at the head of the file.
    TempDir::Write(dir / PublisherSdk::AnalyticsFileName, earlier);

    PublisherSdk::LogApplicationLoaded();
    PublisherSdk::LogLevelStarted("1", 1);
    PublisherSdk::LogLevelCompleted("3", 3, 0);
    PublisherSdk::LogLevelFailed(3, 0);
    PublisherSdk::LogCustomEvent("restart_event_5", 5);
    PublisherSdk::LogCustomEvent("DamageStat");

    const std::vector<std::string> lines = {
        R"({"event":"application_loaded"})",
        R"({"event":"level_started","tag":"1","level":1})",
        R"({"event":"level_completed","tag":"3","level":3,"score":0})",
        R"({"event":"level_failed","level":3,"score":0})",
        R"({"event":"custom","name":"restart_event_5","value":5})",
        R"({"event":"custom","name":"DamageStat"})",
    };
    // The expected file is the earlier line followed by each event as one JSON object on its own
    // line.
    std::string file = earlier;
    for (const std::string& line : lines) {
        EXPECT_TRUE(log.Has("Analytics: " + line)) << line;
        file += line + "\n";
    }
    EXPECT_EQ(TempDir::Read(dir / PublisherSdk::AnalyticsFileName), file) << "appended, earlier lines kept";
    // Only the six events of this run are held in memory; the line already in the file is not
    // loaded.
    ASSERT_EQ(PublisherSdk::AnalyticsEvents().size(), lines.size());
    EXPECT_EQ(PublisherSdk::AnalyticsEvents()[4],
              (AnalyticsEvent{.Event = "custom", .Name = "restart_event_5", .Value = 5}));
}

TEST_F(PublisherSdkTest, AnEventThatCannotBeWrittenIsReportedAndTheRestGoOn) {
    // The byte 0xFF never occurs in valid UTF-8, so the name cannot be written as JSON. The event
    // leaves no partial line in the file, and the next one is logged as usual.
    PublisherSdk::LogCustomEvent("bad\xff");
    PublisherSdk::LogCustomEvent("good");
    EXPECT_TRUE(log.Contains("the event cannot be written", LogType::Error));
    EXPECT_EQ(TempDir::Read(dir / PublisherSdk::AnalyticsFileName),
              "{\"event\":\"custom\",\"name\":\"good\"}\n");
}

TEST_F(PublisherSdkTest, TheRatePopupFlagIsKeptAcrossRuns) {
    EXPECT_FALSE(PublisherSdk::IsRateAppPopupShown());
    // The flag must reach the disk within this call, because the reset below drops what is in
    // memory.
    PublisherSdk::SetRateAppPopupShown(true);
    Prefs::Reset(); // a new run reads the store from the disk
    EXPECT_TRUE(PublisherSdk::IsRateAppPopupShown());
    PublisherSdk::SetRateAppPopupShown(false);
    Prefs::Reset();
    EXPECT_FALSE(PublisherSdk::IsRateAppPopupShown());

    PublisherSdk::ShowRateAppPopup(0);
    Prefs::Reset();
    EXPECT_TRUE(PublisherSdk::IsRateAppPopupShown()) << "the SDK's own popup sets the flag";
    // The argument is recorded as text, so level 0 appears as "0".
    EXPECT_EQ(PublisherSdk::Requests(), (std::vector<SdkRequest>{{SdkRequestKind::ShowRateAppPopup, "0"}}));
}

TEST_F(PublisherSdkTest, RemoteConfigConsentBannerAndSupportFollowTheConfiguration) {
    // Without a configuration the remote values are an empty object and not null, so callers can
    // look up keys in them.
    EXPECT_TRUE(PublisherSdk::RemoteConfig().is_object());
    EXPECT_TRUE(PublisherSdk::RemoteConfig().empty());
    // The answer has three states: no value is different from a configured false, which is checked
    // below.
    EXPECT_EQ(PublisherSdk::IsConsentApplicable(), std::nullopt);

    SdkStandInConfig config;
    config.RemoteConfig = Json::Parse(R"({"LevelShowRateUs": 4, "other": "x"})");
    config.ConsentApplicable = false;
    StartWith(config);
    EXPECT_EQ(PublisherSdk::RemoteConfig().at("LevelShowRateUs"), 4);
    EXPECT_EQ(PublisherSdk::IsConsentApplicable(), std::optional<bool>(false));

    PublisherSdk::ShowBanner();
    EXPECT_TRUE(PublisherSdk::IsBannerVisible());
    PublisherSdk::HideBanner();
    EXPECT_FALSE(PublisherSdk::IsBannerVisible());
    PublisherSdk::WithdrawConsent();
    EXPECT_TRUE(PublisherSdk::IsConsentWithdrawn());
    PublisherSdk::OpenSupportPage("");
    // Each call adds one request, in call order, even when it also changes a state such as the
    // banner's visibility.
    EXPECT_EQ(PublisherSdk::Requests(), (std::vector<SdkRequest>{{SdkRequestKind::ShowBanner, ""},
                                                                 {SdkRequestKind::HideBanner, ""},
                                                                 {SdkRequestKind::WithdrawConsent, ""},
                                                                 {SdkRequestKind::OpenSupportPage, ""}}));
}
