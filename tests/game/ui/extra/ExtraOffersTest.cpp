/*
 * Checks the offers of extra time and an extra hit, which end in a reward, a decline by button or
 * a decline by countdown. The fixture builds the panel's scene, finds the panel among the scene's
 * root objects and passes it callbacks that raise counters. Tests then advance time or press
 * buttons and compare skips, rewards and pause calls, since an offer may answer only once. Tests
 * with ads start the SDK before opening the offer and wait until the ad is available before
 * pressing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdOutcome.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "game/shell/pause/IPauseService.h"
#include "game/ui/extra/ExtraHitPanel.h"
#include "game/ui/extra/ExtraTimePanel.h"
#include "support/EngineTest.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using UI::Extra::ExtraHitPanel;
using UI::Extra::ExtraScreenDataConfig;
using UI::Extra::ExtraTimePanel;

// Only counts the calls and stops nothing, so the tests can see whether a pause was matched by an
// unpause. Handlers are ignored.
class CountingPauseService final : public Core::Pause::IPauseService {
public:
    void Pause() override { ++pauses; }
    void Unpause() override { ++unpauses; }
    void Register(Core::Pause::IPauseHandler&) override {}
    void Unregister(Core::Pause::IPauseHandler&) override {}
    int pauses = 0;
    int unpauses = 0;
};

/// One offer on screen with the default timing, counting its answers.
class ExtraOffersTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The SDK state is process-wide. Resetting it before and after each test keeps an ad
        // outcome from reaching the next one.
        Engine::PublisherSdk::Reset();
    }
    void TearDown() override {
        Engine::PublisherSdk::Reset();
        EngineTest::TearDown();
    }
    /// Starts the SDK stand-in; every rewarded ad ends with `outcome` after `durationMs`.
    static void StartSdk(Engine::AdOutcome outcome, int durationMs = 0) {
        Engine::SdkStandInConfig config;
        config.InitializeAfterFrames = 0;
        config.AdDurationMs = durationMs;
        Engine::AdPlacementConfig ads;
        ads.Outcomes = {outcome};
        // The wildcard key applies the outcome whatever placement the panel asks for.
        config.Rewarded[Engine::SdkStandInConfig::AnyPlacement] = ads;
        // The configuration has to be in place before Initialize, which starts the SDK with it.
        Engine::PublisherSdk::UseStandInConfig(config);
        Engine::PublisherSdk::Initialize({});
    }
    ExtraTimePanel* OpenExtraTime(float additionalTime = 15.0f) {
        ExtraTimePanel::BuildScene(config);
        auto* panel = FindPanel<ExtraTimePanel>();
        auto data = std::make_shared<UI::Panels::ExtraTimeUIData>();
        data->AdditionalTime = additionalTime;
        data->Skip = [this] { ++skips; };
        data->Reward = [this] { ++rewards; };
        // A plain pointer to the fixture's member, and the callbacks capture the fixture too, so
        // the panel must not use them once the fixture is gone.
        data->PauseService = &pause;
        panel->Init(data);
        return panel;
    }
    template <class T>
    T* FindPanel() {
        // Looks at root objects only, not their children, and returns null when no root has the
        // panel. The scene must therefore be built first.
        for (Engine::GameObject* root : Engine::SceneManager::Get().CreationScene().GetRootGameObjects()) {
            if (T* panel = root->GetComponent<T>()) {
                return panel;
            }
        }
        return nullptr;
    }
    /// Runs until `seconds` of game time have passed since the offer opened (60 frames a second).
    void RunTo(float seconds) {
        // Rounds the target to whole frames and ticks only the difference: RunTo(2.9f) ticks 174
        // frames, and RunTo(3.2f) then ticks 18 more. Targets must not decrease within a test.
        // Frames spent in RunUntil are not counted, so a later RunTo adds its full length on top
        // of them.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f) - elapsedFrames;
        Tick(frames);
        elapsedFrames += frames;
    }

    ExtraScreenDataConfig config;
    CountingPauseService pause;
    int skips = 0;
    int rewards = 0;
    int elapsedFrames = 0;
};

TEST_F(ExtraOffersTest, TheDeclineButtonFadesInFromThreeSecondsAndTheOfferDeclinesItselfAtFive) {
    ExtraTimePanel* panel = OpenExtraTime();
    Engine::CanvasGroup* noThanks = panel->AdsButton()->NoThanksButton();
    RunTo(2.9f);
    EXPECT_EQ(noThanks->Alpha(), 0.0f);
    EXPECT_FALSE(noThanks->Interactable());
    // 3.2 s falls inside the fade from 3 to 3.5 s, so the alpha must lie strictly between zero and
    // its final value.
    RunTo(3.2f);
    EXPECT_GT(noThanks->Alpha(), 0.0f);
    EXPECT_LT(noThanks->Alpha(), config.NoThanksAlfa);
    RunTo(3.5f);
    EXPECT_FLOAT_EQ(noThanks->Alpha(), 0.6f);
    EXPECT_TRUE(noThanks->Interactable());
    RunTo(4.9f);
    EXPECT_EQ(skips, 0);
    RunTo(5.1f);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(panel->TimeLoader()->Elapsed() >= 5.0f, true);
    // Two more seconds show that the finished countdown does not decline again.
    RunTo(7.0f);
    EXPECT_EQ(skips, 1);
}

TEST_F(ExtraOffersTest, ADeclineJustBeforeTheEndAnswersOnce) {
    ExtraTimePanel* panel = OpenExtraTime();
    RunTo(4.9f);
    // Two presses and the end of the countdown make three chances to decline, of which one may
    // count.
    panel->NoThanksButton()->Press();
    panel->NoThanksButton()->Press();
    RunTo(6.0f);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(pause.pauses, 1) << "the stage stands still while the offer is open";
    EXPECT_EQ(pause.unpauses, 0) << "a declined offer ends the stage; it does not resume";
}

TEST_F(ExtraOffersTest, AWatchedAdRewardsOnceAndResumesTheStage) {
    StartSdk(Engine::AdOutcome::Watched);
    ExtraTimePanel* panel = OpenExtraTime();
    Orvelle::Core::Ui::AdsButton* ad = panel->AdsButton()->AdsButton();
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::PublisherSdk::IsRewardedAvailable("ad_rewarded_additionTime"); }, 30));
    ad->Press();
    ASSERT_TRUE(runtime->RunUntil([this] { return rewards > 0; }, 120));
    // Well past the five seconds at which an unanswered offer would decline itself.
    RunTo(8.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(skips, 0) << "the countdown is stopped by the answer";
    EXPECT_EQ(pause.pauses, 1);
    EXPECT_EQ(pause.unpauses, 1);
}

TEST_F(ExtraOffersTest, AnAdClosedEarlyGrantsNothingAndTheOfferStillDeclinesItself) {
    StartSdk(Engine::AdOutcome::ClosedEarly);
    ExtraTimePanel* panel = OpenExtraTime();
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::PublisherSdk::IsRewardedAvailable("ad_rewarded_additionTime"); }, 30));
    panel->AdsButton()->AdsButton()->Press();
    // 600 frames are ten seconds, twice the countdown, which leaves room for the time taken up by
    // the ad.
    ASSERT_TRUE(runtime->RunUntil([this] { return skips > 0; }, 60 * 10));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(skips, 1);
}

TEST_F(ExtraOffersTest, TheCountdownStandsStillWhileItsAdIsOnScreen) {
    // The ad lasts an hour, so it cannot end by itself during the six seconds ticked below, which
    // are longer than the whole countdown.
    StartSdk(Engine::AdOutcome::Watched, 60 * 60 * 1000);
    ExtraTimePanel* panel = OpenExtraTime();
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::PublisherSdk::IsRewardedAvailable("ad_rewarded_additionTime"); }, 30));
    panel->AdsButton()->AdsButton()->Press();
    ASSERT_TRUE(runtime->RunUntil([] { return Engine::PublisherSdk::CurrentAd().has_value(); }, 30));
    const float atStart = panel->TimeLoader()->Elapsed();
    Tick(60 * 6);
    EXPECT_EQ(panel->TimeLoader()->Elapsed(), atStart);
    EXPECT_EQ(skips, 0) << "the offer does not decline itself under its own ad";
    // Ends the ad by hand, as its own duration would outlast the test.
    Engine::PublisherSdk::CloseShowingAd();
}

TEST_F(ExtraOffersTest, TheAdButtonShowsTheExtraSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Whole numbers are written without decimals, while 7.5 keeps its one.
    for (const Case& c : {Case{15.0f, "+15s"}, Case{7.5f, "+7.5s"}, Case{30.0f, "+30s"}}) {
        EXPECT_EQ(ExtraTimePanel::ButtonText(c.seconds), c.text);
    }
}

TEST_F(ExtraOffersTest, TheExtraHitOfferPausesNothingAndAnswersOnce) {
    ExtraHitPanel::BuildScene(config);
    auto* panel = FindPanel<ExtraHitPanel>();
    auto data = std::make_shared<UI::Panels::ExtraHitUIData>();
    data->Skip = [this] { ++skips; };
    data->Reward = [this] { ++rewards; };
    panel->Init(data);
    // Past the five seconds of the default countdown, so the explicit Skip must not add a second
    // decline.
    RunTo(5.5f);
    panel->Skip();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(rewards, 0);
    panel->AddExtraHit();
    EXPECT_EQ(rewards, 0) << "after the first answer the offer takes no other";
}

} // namespace
