#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/network/Network.h"
#include "game/shell/ads/AdsIcon.h"
#include "game/shell/ads/InterstitialRunner.h"
#include "game/shell/ads/ItemAdsReward.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/ads/PreAdsButton.h"
#include "game/shell/ads/RewardButtonController.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::AdOutcome;
using Engine::PublisherSdk;
using Orvelle::Core::Ads::AdsReward;

namespace {

/// How the SDK treats the placement under test.
enum class Offer { Watched, ClosedEarly, Failed, Unavailable };

const char* OfferName(Offer offer) {
    switch (offer) {
    case Offer::Watched:
        return "watched";
    case Offer::ClosedEarly:
        return "closed early";
    case Offer::Failed:
        return "failed";
    case Offer::Unavailable:
        return "unavailable";
    }
    // Reached only by a value outside the enumerators; it keeps the function returning a printable
    // name.
    return "?";
}

/// A fresh SDK stand-in (started, rate flag clear) over a key-value store of the test's own.
class AdsPlacementsTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::Prefs::Reset();
        PublisherSdk::Reset();
        Orvelle::Core::Network::Reset();
        Core::Ads::NimbraAdsManager::Reset();
        // The runner holds a static instance. One left from another test would make the next
        // runner count as the copy, and that one destroys itself.
        Core::Ads::InterstitialRunner::ResetInstance();
    }
    void TearDown() override {
        Core::Ads::InterstitialRunner::ResetInstance();
        PublisherSdk::Reset();
        Orvelle::Core::Network::Reset();
        Engine::Prefs::Reset();
        Engine::Application::Reset();
        // The base fixture goes last, the reverse of SetUp, because the state reset above was set
        // up on top of it.
        EngineTest::TearDown();
    }

    /// Starts the SDK with `placement` behaving as `offer` (rewarded or interstitial).
    static void StartSdk(bool rewarded, const std::string& placement, Offer offer) {
        Engine::SdkStandInConfig config;
        config.InitializeAfterFrames = 0;
        // A tick is a sixtieth of a second, so 200 ms take about 12 frames, well inside the 60
        // that RunPastTheAd runs.
        config.AdDurationMs = 200;
        Engine::AdPlacementConfig ads;
        switch (offer) {
        case Offer::Watched:
            ads.Outcomes = {AdOutcome::Watched};
            break;
        case Offer::ClosedEarly:
            ads.Outcomes = {AdOutcome::ClosedEarly};
            break;
        case Offer::Failed:
            ads.Outcomes = {AdOutcome::Failed};
            break;
        case Offer::Unavailable:
            // Differs from Failed: here no ad is on offer and no show is requested, whereas a
            // failing ad is requested and then ends without having been watched.
            ads.HasAds = false;
            break;
        }
        (rewarded ? config.Rewarded : config.Interstitial)[placement] = ads;
        // The script has to be in place before Initialize, which with a wait of 0 frames makes the
        // SDK ready at once.
        PublisherSdk::UseStandInConfig(config);
        PublisherSdk::Initialize({"orvelle"});
    }
    /// Long enough for any ad of StartSdk to end.
    void RunPastTheAd() { Tick(60); }

    // Keeps just the show requests, in the order they were made; their detail is the placement
    // name. A placement shown twice is listed twice, so comparing with a one-element list also
    // proves that it was asked for once.
    [[nodiscard]] static std::vector<std::string> ShownPlacements() {
        std::vector<std::string> placements;
        for (const Engine::SdkRequest& request : PublisherSdk::Requests()) {
            if (request.kind == Engine::SdkRequestKind::ShowRewarded ||
                request.kind == Engine::SdkRequestKind::ShowInterstitial) {
                placements.push_back(request.detail);
            }
        }
        return placements;
    }

    Orvelle::Testing::TempFolder folder;
};

// Pairs a placement name with a factory, so that one loop can build handlers of different classes
// through their common base.
struct RewardedPlacement {
    const char* placement;
    std::function<std::shared_ptr<AdsReward>(std::function<void()>)> make;
};

// T is the handler class; the factory hides it. It fits handlers whose constructor takes the
// reward callback alone, which is why ItemAdsReward, with its second argument, has a test of its
// own.
template <class T>
RewardedPlacement Placement(const char* placement) {
    return {placement, [](std::function<void()> reward) { return std::make_shared<T>(std::move(reward)); }};
}

// Crosses seven handlers with four offers, 28 runs. Two of the handlers share the placement
// ad_rewarded_buyCharacter, so the trace names the placement and the offer but not the class.
TEST_F(AdsPlacementsTest, EachRewardedPlacementPaysOnlyAWatchedAdAndReportsEveryShownAdOnce) {
    const std::vector<RewardedPlacement> placements = {
        Placement<Core::Ads::AfterLevelAdsReward>("ad_rewarded_multiplyReward"),
        Placement<Core::Ads::CharacterTabAdsReward>("ad_rewarded_buyCharacter"),
        Placement<Core::Ads::ClaimHeroAdsReward>("ad_rewarded_buyCharacter"),
        Placement<Core::Ads::ExtraHitAdsReward>("ad_rewarded_extraHit"),
        Placement<Core::Ads::StatUpgradeAdsReward>("ad_rewarded_upgradeStat"),
        Placement<Core::Ads::PedestalAdsReward>("ad_rewarded_buyStatEquipment"),
        Placement<Core::Ads::ExtraTimeAdsReward>("ad_rewarded_additionTime"),
    };
    struct Expected {
        Offer offer;
        // Stands for three answers that must agree: what IsAllow says, what TryShowAd returns and
        // whether the SDK received a show request.
        bool shown;
        std::vector<std::string> trace;
    };
    // The traces are compared whole, so order counts: a watched ad pays the reward before it
    // reports completion. An ad that was never shown reports nothing, not even a completion with
    // false.
    const std::vector<Expected> outcomes = {
        {Offer::Watched, true, {"reward", "completed true"}},
        {Offer::ClosedEarly, true, {"completed false"}},
        {Offer::Failed, true, {"completed false"}},
        {Offer::Unavailable, false, {}},
    };
    for (const RewardedPlacement& placement : placements) {
        for (const Expected& expected : outcomes) {
            SCOPED_TRACE(std::string(placement.placement) + ", " + OfferName(expected.offer));
            // Clears the requests of the previous run; otherwise ShownPlacements would go on
            // growing from one pass to the next.
            PublisherSdk::Reset();
            StartSdk(true, placement.placement, expected.offer);
            // Declared ahead of the handler and the subscription, whose callbacks refer to it, so
            // that it is destroyed after them.
            std::vector<std::string> trace;
            std::shared_ptr<AdsReward> handler = placement.make([&] { trace.emplace_back("reward"); });
            Engine::Subscription completed = handler->OnRewardedVideoCompleted.Subscribe(
                [&](bool watched) { trace.push_back(watched ? "completed true" : "completed false"); });

            EXPECT_EQ(handler->IsAllow(), expected.shown);
            EXPECT_EQ(handler->TryShowAd(), expected.shown);
            EXPECT_TRUE(trace.empty()) << "nothing is reported inside the call";
            RunPastTheAd();
            EXPECT_EQ(trace, expected.trace);
            EXPECT_EQ(ShownPlacements(), expected.shown ? std::vector<std::string>{placement.placement}
                                                        : std::vector<std::string>{});
        }
    }
}

TEST_F(AdsPlacementsTest, ARewardedAdTheViewerClosesPaysNothing) {
    StartSdk(true, Core::Ads::PedestalAdsReward::Placement, Offer::Watched);
    int rewards = 0;
    std::vector<bool> completions;
    auto handler = std::make_shared<Core::Ads::PedestalAdsReward>([&] { ++rewards; });
    Engine::Subscription completed =
        handler->OnRewardedVideoCompleted.Subscribe([&](bool watched) { completions.push_back(watched); });
    ASSERT_TRUE(handler->TryShowAd());
    // Two frames are well short of the roughly 12 the ad lasts, so one is still on screen to be
    // closed.
    Tick(2);
    ASSERT_TRUE(PublisherSdk::CloseShowingAd());
    // Goes beyond the moment the ad would have ended by itself, to catch a reward or a second
    // completion arriving late.
    RunPastTheAd();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(completions, std::vector<bool>{false});
}

// Three launches under five conditions each. Whatever becomes of the ad, the continuation has to
// run once and no more, since the caller's flow goes on from there.
TEST_F(AdsPlacementsTest, EachInterstitialPlacementRunsItsContinuationExactlyOnce) {
    using Launch = std::function<bool(std::function<void()>)>;
    struct InterstitialPlacement {
        const char* placement;
        Launch launch;
    };
    const std::vector<InterstitialPlacement> placements = {
        {"ad_interstitial_menu",
         [](auto cb) { return Core::Ads::NimbraAdsManager::LaunchInterstitialMenu(cb); }},
        {"ad_interstitial_restart",
         [](auto cb) {
             // The common signature wants a bool, so this launch derives one from whether an ad is
             // up right after the call. The loop below does not read it.
             Core::Ads::NimbraAdsManager::LaunchInterstitialRestart(cb);
             return PublisherSdk::CurrentAd().has_value();
         }},
        {"ad_interstitial_selectCharacter",
         [](auto cb) { return Core::Ads::NimbraAdsManager::LaunchInterstitialSelectCharacter(cb); }},
    };
    struct Expected {
        Offer offer;
        bool rateFlag;
        bool shown;         // the SDK was asked to show it
        bool runsInTheCall; // the continuation ran before the launch returned
    };
    // The last two columns are opposites in every row: either an ad is requested and the
    // continuation waits for its end, or there is none and it runs before the launch returns. The
    // last row has an ad ready and is held back by the rate flag alone.
    const std::vector<Expected> outcomes = {
        {Offer::Watched, true, true, false},  {Offer::ClosedEarly, true, true, false},
        {Offer::Failed, true, true, false},   {Offer::Unavailable, true, false, true},
        {Offer::Watched, false, false, true},
    };
    for (const InterstitialPlacement& placement : placements) {
        for (const Expected& expected : outcomes) {
            SCOPED_TRACE(std::string(placement.placement) + ", " + OfferName(expected.offer) +
                         (expected.rateFlag ? "" : ", rate flag clear"));
            PublisherSdk::Reset();
            StartSdk(false, placement.placement, expected.offer);
            // Written for true and false alike, so that no row relies on the flag another row
            // left.
            PublisherSdk::SetRateAppPopupShown(expected.rateFlag);
            int continued = 0;
            placement.launch([&] { ++continued; });
            // Read before any frame has passed. For a shown ad the count goes from 0 to 1 across
            // the next call; otherwise it is 1 here and must stay 1.
            EXPECT_EQ(continued, expected.runsInTheCall ? 1 : 0);
            RunPastTheAd();
            EXPECT_EQ(continued, 1);
            EXPECT_EQ(ShownPlacements(), expected.shown ? std::vector<std::string>{placement.placement}
                                                        : std::vector<std::string>{});
        }
    }
}

TEST_F(AdsPlacementsTest, TheGateReturnsWhetherTheSdkTookTheShowOn) {
    StartSdk(false, "ad_interstitial_menu", Offer::Watched);
    PublisherSdk::SetRateAppPopupShown(true);
    EXPECT_TRUE(Core::Ads::NimbraAdsManager::LaunchInterstitialMenu());
    // The first ad has to be over, so that the refusal below comes from the cleared flag and not
    // from an ad still on screen.
    RunPastTheAd();
    PublisherSdk::SetRateAppPopupShown(false);
    EXPECT_FALSE(Core::Ads::NimbraAdsManager::LaunchInterstitialMenu());
}

TEST_F(AdsPlacementsTest, AnItemRewardShowsThePlacementItWasGiven) {
    StartSdk(true, "ad_rewarded_item", Offer::Watched);
    int rewards = 0;
    // Unlike the handlers in the table above, this one gets its placement as a constructor
    // argument, and the same name must reach both the availability check and the show request.
    auto handler = std::make_shared<Core::Ads::ItemAdsReward>([&] { ++rewards; }, "ad_rewarded_item");
    EXPECT_TRUE(handler->IsAllow());
    ASSERT_TRUE(handler->TryShowAd());
    RunPastTheAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ShownPlacements(), std::vector<std::string>{"ad_rewarded_item"});
}

TEST_F(AdsPlacementsTest, TheRewardButtonLogicNeedsAnAdAndTheNetworkAndPaysOnlyAWatchedAd) {
    struct Case {
        const char* name;
        Offer offer;
        bool network;
        std::any args;
        bool shown;
        int rewards;
    };
    // The names are wrapped as std::string on purpose: std::any would store a bare literal as a
    // const char*, which does not match a cast to std::string. The last row holds an int to
    // exercise exactly such a mismatch.
    const std::vector<Case> cases = {
        {"watched", Offer::Watched, true, std::string("ad_rewarded_button"), true, 1},
        {"closed early", Offer::ClosedEarly, true, std::string("ad_rewarded_button"), true, 0},
        {"failed", Offer::Failed, true, std::string("ad_rewarded_button"), true, 0},
        {"no ad", Offer::Unavailable, true, std::string("ad_rewarded_button"), false, 0},
        {"no network", Offer::Watched, false, std::string("ad_rewarded_button"), false, 0},
        {"a name that is not text", Offer::Watched, true, 42, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublisherSdk::Reset();
        StartSdk(true, "ad_rewarded_button", c.offer);
        // A static switch, so it is assigned on each pass; the row without a network would
        // otherwise affect the one after it.
        Orvelle::Core::Network::IsNetworkAvailable = c.network;
        Engine::LogCapture captured;
        Core::Ads::RewardButtonController controller;
        // IsAllow answers for the ad alone. In the row without a network it is still true, yet
        // Handle shows nothing: the network is checked there.
        EXPECT_EQ(controller.IsAllow("ad_rewarded_button"), c.offer != Offer::Unavailable);
        int rewards = 0;
        controller.Handle([&] { ++rewards; }, c.args);
        RunPastTheAd();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(ShownPlacements(),
                  c.shown ? std::vector<std::string>{"ad_rewarded_button"} : std::vector<std::string>{});
        // The log line has to appear exactly when an ad was requested, so a refused press must not
        // leave it behind.
        EXPECT_EQ(captured.Contains("Ads Event:\nShow reward with place key ad_rewarded_button"), c.shown);
    }
}

TEST_F(AdsPlacementsTest, APreAdsButtonRunsItsCallbackBeforeTheAdIsAskedFor) {
    StartSdk(true, Core::Ads::AfterLevelAdsReward::Placement, Offer::Watched);
    Engine::GameObject* object = Engine::GameObject::Create("Claim");
    auto* button = object->AddComponent<Core::Ads::PreAdsButton>();
    std::vector<std::string> trace;
    button->Init(std::make_shared<Core::Ads::AfterLevelAdsReward>([&] { trace.emplace_back("reward"); }));
    button->InitPreCallback([&] {
        // The request list is examined at the moment the callback runs, and the finding goes into
        // the trace. Checking after Press could not tell which of the two came first.
        trace.push_back(PublisherSdk::Requests().empty() ? "pre, nothing asked yet" : "pre, too late");
    });
    button->Press();
    RunPastTheAd();
    EXPECT_EQ(trace, (std::vector<std::string>{"pre, nothing asked yet", "reward"}));
}

TEST_F(AdsPlacementsTest, AnAdsIconShowsWhileItsInterstitialIsAvailable) {
    Engine::SdkStandInConfig config;
    config.InitializeAfterFrames = 0;
    // Available from the third check on: the icon's first check runs when it is enabled.
    config.Interstitial["ad_interstitial_menu"] = Engine::AdPlacementConfig{true, 0, 2, {}, {}};
    PublisherSdk::UseStandInConfig(config);
    PublisherSdk::Initialize({"orvelle"});
    PublisherSdk::SetRateAppPopupShown(true);

    Engine::GameObject* object = Engine::GameObject::Create("Icon");
    // Kept inactive while it is put together: enabling it runs the first check, which needs the
    // canvas group and the placement to be set already.
    object->SetActive(false);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* icon = object->AddComponent<Core::Ads::AdsIcon>();
    icon->SetCanvasGroup(group);
    icon->SetInterstitialId("ad_interstitial_menu");
    object->SetActive(true);
    EXPECT_EQ(group->Alpha(), 0.0f);
    Tick(16); // 0.27 s: the second check
    EXPECT_EQ(group->Alpha(), 0.0f);
    Tick(15); // 0.52 s: the third
    EXPECT_EQ(group->Alpha(), 1.0f);

    // Disabled, it checks no more.
    object->SetActive(false);
    // Neither 0 nor 1, the two values seen from the icon above, so a further check that wrote its
    // result would be noticed.
    group->SetAlpha(0.5f);
    // One second, room for about four checks at the 0.25 s interval.
    Tick(60);
    EXPECT_EQ(group->Alpha(), 0.5f);
}

TEST_F(AdsPlacementsTest, AnAdsIconWithoutTheRateFlagOrAPlacementHidesItself) {
    StartSdk(false, "ad_interstitial_menu", Offer::Watched);
    struct Case {
        bool rateFlag;
        const char* id;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {false, "ad_interstitial_menu", "No rate us popup"},
        {true, "", "No interstitial id on Icon, or object will be cleared after cene start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        PublisherSdk::SetRateAppPopupShown(c.rateFlag);
        Engine::LogCapture captured;
        Engine::GameObject* object = Engine::GameObject::Create("Icon");
        object->SetActive(false);
        auto* group = object->AddComponent<Engine::CanvasGroup>();
        auto* icon = object->AddComponent<Core::Ads::AdsIcon>();
        icon->SetCanvasGroup(group);
        icon->SetInterstitialId(c.id);
        object->SetActive(true);
        EXPECT_FALSE(object->ActiveSelf());
        EXPECT_TRUE(captured.Contains(c.warning, Engine::LogType::Warning));
        Engine::Object::Destroy(object);
        // A frame between the cases keeps the icon just destroyed out of the next one.
        Tick();
    }
}

TEST_F(AdsPlacementsTest, OneInterstitialRunnerSurvivesAndItWaitsForAnAdWithoutShowingIt) {
    Engine::SdkStandInConfig config;
    config.InitializeAfterFrames = 0;
    config.Interstitial["ad_interstitial_menu"] = Engine::AdPlacementConfig{true, 0, 3, {}, {}};
    PublisherSdk::UseStandInConfig(config);
    PublisherSdk::Initialize({"orvelle"});

    Engine::GameObject* first = Engine::GameObject::Create("Runner");
    first->AddComponent<Core::Ads::InterstitialRunner>();
    // A Ref instead of a plain pointer, because this object is expected to be destroyed: the Ref
    // then reads as null, where a plain pointer would dangle.
    Engine::Ref<Engine::GameObject> second(Engine::GameObject::Create("Runner copy"));
    second->AddComponent<Core::Ads::InterstitialRunner>();
    Tick();
    // An assertion that stops the test, since the instance is dereferenced from here on.
    ASSERT_NE(Core::Ads::InterstitialRunner::Instance(), nullptr);
    EXPECT_EQ(Core::Ads::InterstitialRunner::Instance()->GetGameObject(), first);
    EXPECT_EQ(second.Get(), nullptr) << "the copy destroyed itself";

    int ready = 0;
    Core::Ads::InterstitialRunner::Instance()->RequestInterstitial("ad_interstitial_menu", [&] { ++ready; });
    // Checks at 0.25, 0.5 and 0.75 s find nothing; the fourth, at 1 s, finds the ad.
    Tick(59);
    // 59 frames make 0.983 s, just short of the fourth check; the two that follow reach 1.017 s,
    // just past it.
    EXPECT_EQ(ready, 0);
    Tick(2);
    EXPECT_EQ(ready, 1);
    // Another second with the ad still available: the request must have ended with its first
    // success, not gone on polling.
    Tick(60);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(ShownPlacements().empty());
}

} // namespace
