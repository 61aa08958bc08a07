/*
 * Drives an ad button through headless frames against a simulated ad SDK and checks what it shows,
 * when it looks for an ad and when it pays. StartSdk decides when ads become available and how
 * they end, Init on the button starts a repeating check through the reward handler, and a tap then
 * shows an ad or reports why there is none. The SDK, the network flag, the preferences and the
 * data path are shared by the whole process, so SetUp and TearDown reset them around each test.
 * Time is counted in frames, which makes the expected moments exact.
 */
#include "framework/ui/buttons/AdsButton.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiTesting.h"
#include "framework/ads/AdsReward.h"
#include "framework/network/Network.h"
#include "support/TempDir.h"
#include "support/UiTestHelpers.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using Engine::AdOutcome;
using Engine::PublisherSdk;
using Orvelle::Core::Network;
using State = AdsButton::AdsState;
using NoAds = AdsButton::AfterClickNoAdsLogic;

namespace {

// 60 headless frames a second.
constexpr int AdMs = 500;
// 500 ms at 60 frames a second is 30 frames. The button's check interval is 500 ms too, so the
// tests use this number both for the length of an ad and for the gap between two checks.
constexpr int AdFrames = 30;

/// A rewarded placement as the game builds them: it asks the SDK for its own placement.
class SdkReward : public Orvelle::Core::Ads::AdsReward {
public:
    SdkReward(std::function<void()> reward, std::string placement)
        : AdsReward(std::move(reward), std::move(placement), {}) {}

    // Counts the availability queries, which lets a test measure how often the button checks and
    // whether it has stopped.
    int checks = 0;

    bool IsAllow() override {
        ++checks;
        return PublisherSdk::IsRewardedAvailable(m_key);
    }

protected:
    // Uses m_key instead of the argument, so the query in IsAllow and the show name the same
    // placement. The handler goes straight to the SDK, which reports through it how the ad ended.
    void ShowRewardedVideo(const std::string& /*key*/, std::function<void(bool)> handler) override {
        PublisherSdk::ShowRewarded(m_key, std::move(handler));
    }
};

class AdsButtonTest : public Orvelle::Testing::UiTest {
protected:
    // Remembers the previous data path before replacing it, because TearDown has to put it back
    // for whatever test runs next in this process.
    void SetUp() override {
        UiTest::SetUp();
        _savedPath = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(dir.Path());
        Engine::Prefs::Reset();
        PublisherSdk::Reset();
        Network::Reset();
        Engine::Canvas* canvas = MakeCanvas();
        Engine::Image* image = MakeImage("AdButton", T(canvas), 100, 100, 200, 100);
        button = image->GetGameObject()->AddComponent<AdsButton>();
        icon = Engine::GameObject::Create("Icon", T(button));
        loading = Engine::GameObject::Create("Loading", T(button));
        button->InitAdsButtons(icon, loading);
        // The looks the game gives its code-built ad buttons.
        button->InitAdsStates(State::Ready, State::Ready, State::Ready, State::Ready, State::Loading,
                              NoAds::LoadingState);
        reward = std::make_shared<SdkReward>([this] { ++rewards; }, "ad_rewarded_upgradeStat");
    }
    // Gives up the fixture's share of the handler first, since its reward callback captures this
    // fixture. The data path is restored last, after the preferences are reset under the temporary
    // one.
    void TearDown() override {
        reward.reset();
        UiTest::TearDown();
        PublisherSdk::Reset();
        Network::Reset();
        Engine::Prefs::Reset();
        Engine::Application::SetPersistentDataPath(_savedPath);
    }

    /// Starts the SDK with rewarded ads that come `availableAfterMs` after the start and end as
    /// `outcomes` say.
    static void StartSdk(int availableAfterMs, std::vector<AdOutcome> outcomes = {}) {
        Engine::SdkStandInConfig config;
        config.InitializeAfterFrames = 0;
        config.AdDurationMs = AdMs;
        // The "*" entry serves the tests' placement, which has no entry of its own.
        config.Rewarded["*"].AvailableAfterMs = availableAfterMs;
        // Outcomes are used up in order, one for each ad shown. With an empty list an ad ends as
        // watched, which the first test relies on to get its reward.
        config.Rewarded["*"].Outcomes = std::move(outcomes);
        // The configuration must be in place before Initialize starts the SDK with it.
        PublisherSdk::UseStandInConfig(config);
        PublisherSdk::Initialize({"orvelle"});
    }

    // The extra frame lets the button act on the tap, so callers can check its state straight
    // away. A failed assertion leaves only this helper, not the calling test.
    void Tap() {
        ASSERT_TRUE(Engine::UiTesting::Tap("Canvas/AdButton").ok);
        Tick();
    }

    /// Ticks until the button shows `state`; the frames it took, or -1.
    int FramesUntilState(State state, int limit = 600) {
        // The state is read before the first tick, so 0 means the button was already there. The -1
        // of a timeout fails the callers' comparisons, as each of them expects zero or more.
        for (int frames = 0; frames <= limit; ++frames) {
            if (button->CurrentState() == state) {
                return frames;
            }
            Tick();
        }
        return -1;
    }

    // As a member it exists before SetUp and until after TearDown, which covers the whole time the
    // application's data path points at it.
    Orvelle::Testing::TempDir dir;
    AdsButton* button = nullptr;
    Engine::GameObject* icon = nullptr;
    Engine::GameObject* loading = nullptr;
    std::shared_ptr<SdkReward> reward;
    int rewards = 0;

private:
    std::filesystem::path _savedPath;
};

} // namespace

TEST_F(AdsButtonTest, WalksFromLoadingToReadyAndPaysForAWatchedAd) {
    StartSdk(1000);
    // Clear is given in the third place alone, so seeing it after the tap proves that this slot is
    // the look for a shown ad.
    button->InitAdsStates(State::Loading, State::Ready, State::Clear, State::Ready, State::Loading,
                          NoAds::LoadingState);
    int loaded = 0;
    std::vector<std::string> trace;
    button->OnAdLoaded.SubscribeForever([&] { ++loaded; });
    // Writes down the reward count at the moment of the event. "watched after 1 rewards" therefore
    // proves that the reward is paid before listeners hear that the ad is complete.
    auto completed = reward->OnRewardedVideoCompleted.Subscribe([&](bool watched) {
        trace.push_back(std::string(watched ? "watched" : "closed") + " after " + std::to_string(rewards) +
                        " rewards");
    });
    button->Init(reward);
    EXPECT_EQ(button->CurrentState(), State::Loading);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());

    EXPECT_EQ(FramesUntilState(State::Ready), 60) << "the second check, 1000 ms in, finds the ad";
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());

    Tap();
    EXPECT_EQ(button->CurrentState(), State::Clear) << "the look after a click that showed an ad";
    ASSERT_TRUE(PublisherSdk::CurrentAd());
    EXPECT_EQ(PublisherSdk::CurrentAd()->placement, "ad_rewarded_upgradeStat");
    EXPECT_EQ(rewards, 0);
    Tick(AdFrames);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(trace, std::vector<std::string>{"watched after 1 rewards"});
    EXPECT_EQ(button->CurrentState(), State::Ready);

    const int checks = reward->checks;
    // 120 frames would hold four checks if checking had started again after the ad.
    Tick(AdFrames * 4);
    EXPECT_EQ(reward->checks, checks) << "no new check after a watched ad";
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdsButtonTest, TheCheckWaitsForTheNetworkFlagAndGoesOnAfterAnAdOnlyWhenAsked) {
    StartSdk(0);
    int loaded = 0;
    button->OnAdLoaded.SubscribeForever([&] { ++loaded; });
    // Both passes use the same button. The first leaves its check stopped, so the second also
    // shows that Init starts it again.
    for (bool keepChecking : {false, true}) {
        SCOPED_TRACE(keepChecking ? "keeps checking" : "stops at the first ad");
        loaded = 0;
        button->InitAdsStates(State::Loading, State::Ready, State::Ready, State::Ready, State::Loading,
                              NoAds::LoadingState);
        button->SetCheckNetworkAfterAdLoaded(keepChecking);
        button->Init(reward);
        // No frame has passed since Init and the first check comes a full interval later, so that
        // check already sees the flag down.
        Network::IsNetworkAvailable = false;
        Tick(AdFrames * 4);
        EXPECT_EQ(button->CurrentState(), State::Loading) << "an ad is there, but the flag says offline";
        EXPECT_EQ(loaded, 0);

        Network::IsNetworkAvailable = true;
        // The flag may go up at any point between two checks, so the wait is a range of 1 to 30
        // frames and not an exact number.
        const int frames = FramesUntilState(State::Ready);
        EXPECT_GT(frames, 0);
        EXPECT_LE(frames, AdFrames) << "the next check sees the flag";
        EXPECT_EQ(loaded, 1);
        // 105 frames are three and a half intervals: checks at 30, 60 and 90 raise the count from
        // 1 to 4 when checking goes on. The extra half keeps the end well away from a fourth
        // check.
        Tick(AdFrames * 3 + AdFrames / 2);
        EXPECT_EQ(loaded, keepChecking ? 4 : 1);
    }
}

TEST_F(AdsButtonTest, ARefusedOrEarlyClosedAdPaysNothingAndTheButtonCanBeUsedAgain) {
    struct Case {
        const char* name;
        AdOutcome first;
        bool closeFromOverlay;
    };
    // The last case would count as watched if left alone, so its missing reward can come only from
    // closing the ad.
    for (const Case& c : {Case{"closed early", AdOutcome::ClosedEarly, false},
                          Case{"failed to show", AdOutcome::Failed, false},
                          Case{"closed from the overlay", AdOutcome::Watched, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh SDK for each case makes its outcome list start again at the first entry.
        PublisherSdk::Reset();
        StartSdk(0, {c.first, AdOutcome::Watched});
        rewards = 0;
        button->InitAdsStates(State::Loading, State::Ready, State::Ready, State::Ready, State::Loading,
                              NoAds::LoadingState);
        button->Init(reward);
        ASSERT_EQ(FramesUntilState(State::Ready), AdFrames);

        Tap();
        if (c.closeFromOverlay) {
            // With the frame inside Tap this is about 6 of the ad's 30 frames, so the ad is still
            // on screen when it is closed.
            Tick(5);
            ASSERT_TRUE(PublisherSdk::CloseShowingAd());
        }
        // At least one frame must pass, which shows that the stopped look does not appear while
        // the tap is still being handled.
        EXPECT_GE(FramesUntilState(State::Loading), 1) << "the stopped look once the ad has ended";
        EXPECT_FALSE(PublisherSdk::CurrentAd());
        EXPECT_EQ(rewards, 0);
        // A full interval, counted from the end of the ad, shows that the check is started anew.
        EXPECT_EQ(FramesUntilState(State::Ready), AdFrames) << "a fresh check finds the next ad";

        // The second outcome is Watched in all three cases, so this tap pays exactly once.
        Tap();
        Tick(AdFrames);
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(AdsButtonTest, AClickWithoutAnAdSaysWhyAndShowsTheChosenLook) {
    struct Case {
        bool network;
        NoAds logic;
        const char* error;
        State look;
    };
    // No ad is available in any case, so the network flag alone picks the error and the logic
    // alone picks the look.
    const std::vector<Case> cases = {
        {true, NoAds::LoadingState, "loading", State::Loading},
        {false, NoAds::LoadingState, "internet", State::Loading},
        {true, NoAds::PopUp, "loading", State::Ready},
        {false, NoAds::PopUp, "internet", State::Ready},
    };
    // 1000 seconds is far beyond the frames this test runs, so no ad ever turns up.
    StartSdk(1000000);
    std::vector<std::string> errors;
    button->OnAdsLoadingError.SubscribeForever([&] { errors.emplace_back("loading"); });
    button->OnInternetError.SubscribeForever([&] { errors.emplace_back("internet"); });
    for (const Case& c : cases) {
        errors.clear();
        button->InitAdsStates(State::Ready, State::Ready, State::Ready, State::Ready, State::Loading,
                              c.logic);
        button->Init(reward);
        Network::IsNetworkAvailable = c.network;
        Tap();
        // Comparing the whole list also proves that the other error event stayed silent and that
        // this one fired once.
        EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.network;
        EXPECT_EQ(button->CurrentState(), c.look) << c.network;
        EXPECT_FALSE(PublisherSdk::CurrentAd());
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsButtonTest, OneCheckRunsPerButtonHoweverOftenItIsSetUp) {
    StartSdk(1000000);
    button->Init(reward);
    button->Init(reward);
    button->Init(reward);
    // Four intervals give four checks. If each Init had left its own check running, the count
    // would be 12.
    Tick(AdFrames * 4);
    EXPECT_EQ(reward->checks, 4) << "one check every 500 ms of real time";

    Engine::Time::SetTimeScale(0.0f);
    // Two more intervals at time scale 0 must still add two checks, from 4 to 6.
    Tick(AdFrames * 2);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(reward->checks, 6) << "a stopped game clock does not stop the check";

    int clicks = 0;
    // Init with a plain callback replaces the ad set-up: the ad check ends and a tap runs the
    // callback without showing an ad.
    button->Init([&] { ++clicks; });
    EXPECT_EQ(button->CurrentState(), State::Ready);
    Tick(AdFrames * 4);
    EXPECT_EQ(reward->checks, 6) << "a plain button checks nothing";
    Tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(PublisherSdk::CurrentAd());
}

TEST_F(AdsButtonTest, ADisabledLookStaysClearUntilTheNextSetUp) {
    StartSdk(AdMs * 2);
    button->Init(reward);
    button->DisableAdsGraphic();
    EXPECT_EQ(button->CurrentState(), State::Clear);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_FALSE(loading->ActiveSelf());
    // Once the look is disabled, setting a state by hand has no effect either.
    button->SetAdsState(State::Ready);
    // The ad becomes available after 60 frames, so a check still running in these 120 would have
    // found it.
    Tick(AdFrames * 4);
    EXPECT_EQ(button->CurrentState(), State::Clear);
    EXPECT_EQ(reward->checks, 0) << "the check stopped";

    button->Init(reward);
    // Zero frames: Init lifts the disabled look at once, without waiting for a check.
    EXPECT_EQ(FramesUntilState(State::Ready), 0);
    button->RemoveAdsLogic();
    // An ad has been available for a while by now, so a tap that shows none proves that the click
    // logic was removed.
    Tap();
    EXPECT_FALSE(PublisherSdk::CurrentAd()) << "no click logic left";
}

TEST_F(AdsButtonTest, NothingReachesAButtonThatIsGone) {
    struct Case {
        const char* name;
        bool duringTheAd;
        bool keepHandler; // someone else still holds the reward handler
    };
    for (const Case& c : {Case{"mid-check", false, true}, Case{"mid-ad, handler kept", true, true},
                          Case{"mid-ad, handler dropped with the button", true, false}}) {
        SCOPED_TRACE(c.name);
        PublisherSdk::Reset();
        StartSdk(c.duringTheAd ? 0 : 1000000);
        rewards = 0;
        button->Init(reward);
        // One frame more than an interval, so the first check has run and, with ads available at
        // once, the tap can show one.
        Tick(AdFrames + 1);
        if (c.duringTheAd) {
            Tap();
            ASSERT_TRUE(PublisherSdk::CurrentAd());
        }
        const int checks = reward ? reward->checks : 0;
        // A weak pointer observes the handler without keeping it alive, so the check below can
        // tell whether it outlived the button.
        std::weak_ptr<SdkReward> weak = reward;
        if (!c.keepHandler) {
            reward.reset();
        }
        // Destroying the button must also end a running ad. The handler's own reward still arrives
        // if somebody holds it, and is lost if the handler went with the button.
        Engine::Object::Destroy(button->GetGameObject());
        Tick(AdFrames * 3);
        EXPECT_FALSE(PublisherSdk::CurrentAd());
        if (auto kept = weak.lock()) {
            EXPECT_EQ(kept->checks, checks) << "the check ended with its button";
            EXPECT_EQ(rewards, c.duringTheAd ? 1 : 0) << "the handler itself still pays";
        } else {
            EXPECT_EQ(rewards, 0);
        }

        // A fresh button for the next case.
        Engine::Image* image = MakeImage("AdButton", T(MakeCanvas()), 100, 100, 200, 100);
        // The icon and loading objects were children of the destroyed button. They are not rebuilt
        // because this loop never looks at them.
        button = image->GetGameObject()->AddComponent<AdsButton>();
        button->InitAdsStates(State::Ready, State::Ready, State::Ready, State::Ready, State::Loading,
                              NoAds::LoadingState);
        reward = std::make_shared<SdkReward>([this] { ++rewards; }, "ad_rewarded_upgradeStat");
    }
}
