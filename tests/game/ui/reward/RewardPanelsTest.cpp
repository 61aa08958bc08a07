/*
 * Plays the win and loss reward panels inside the running game, from the first button press to the
 * way out. Boot sets up the ads and starts the game, Open shows a panel over it, and ClaimAt or
 * the skip button answers it. The tests then follow the wallet, the panel's state machine and the
 * log of ad requests. Money is credited at the moment of the answer, while the coins and the
 * displayed figure follow later without paying again. After that the win panel opens the league
 * table and the loss panel reloads the level.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdOutcome.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/support/ShellTest.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/reward/AfterLevelRewardLosePanel.h"
#include "game/ui/reward/AfterLevelRewardPanel.h"
#include "game/ui/reward/AfterLevelRewardStates.h"

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using UI::Reward::AfterLevelRewardLosePanel;
using UI::Reward::AfterLevelRewardPanel;
using UI::Reward::RewardPanelBase;

// What stands in for the league table while it is not there: a panel that stays until hidden.
class LeaderBoardStandIn final : public Orvelle::Core::Ui::UiPanelBase {};

/// The whole game started on level 1, with a reward panel opened over it by hand. Rewarded ads
/// end with `rewarded`; interstitials exist when `interstitial` is given and end with it.
class RewardPanelsTest : public Orvelle::Testing::ShellTest {
protected:
    // ASSERT_TRUE returns from the function it stands in, which works only in a void function, so
    // Boot hands nothing back.
    void Boot(Engine::AdOutcome rewarded = Engine::AdOutcome::Watched,
              std::optional<Engine::AdOutcome> interstitial = std::nullopt) {
        Engine::SdkStandInConfig sdk;
        // The SDK is ready without delay and ads last no time, so the frame limits in the tests
        // cover only the panel's own animations.
        sdk.InitializeAfterFrames = 0;
        sdk.AdDurationMs = 0;
        Engine::AdPlacementConfig ads;
        ads.Outcomes = {rewarded};
        // Registered for any placement, so each rewarded ad ends the same way whatever placement
        // asks for it.
        sdk.Rewarded[Engine::SdkStandInConfig::AnyPlacement] = ads;
        // Without an outcome no interstitial is configured at all, which is a different case from
        // one that is shown and fails.
        if (interstitial) {
            Engine::AdPlacementConfig shows;
            shows.Outcomes = {*interstitial};
            sdk.Interstitial[Engine::SdkStandInConfig::AnyPlacement] = shows;
        }
        // Installed before Start so that the game already finds this configuration when it starts
        // up.
        Engine::PublisherSdk::UseStandInConfig(sdk);
        Start();
        // Fills in only when no scene of that name is registered; an existing one is left in
        // place.
        if (!runtime->Scenes().IsRegistered("LeaderBoard")) {
            runtime->Scenes().Register("LeaderBoard", [](Engine::Scene&) {
                UI::Panels::PanelScene::Create<LeaderBoardStandIn>("LeaderBoard", 50);
            });
        }
        ASSERT_TRUE(RunStartUp());
        // Marks the rating popup as already shown, so that it need not be dealt with between the
        // reward panel's steps.
        Engine::PublisherSdk::SetRateAppPopupShown(true);
    }
    UI::Panels::GameUIManager& Manager() const { return Resolve<UI::Panels::GameUIManager>(); }
    Core::Meta::Wallet& Wallet() const { return Resolve<Core::Meta::Wallet>(); }

    template <class T>
    T* Open(const char* name, int moneyCount) {
        // moneyCount is the base reward; the claim multiplies it and the skip pays it as it is.
        auto record = std::make_shared<UI::Panels::AfterLevelRewardData>(&Wallet(), 0.35f, 0.5f, moneyCount,
                                                                         1, std::string(), std::string());
        Manager().ShowUiPanel(name, true, record);
        Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
        // This function returns a pointer, so it uses EXPECT and not ASSERT. On a timeout panel
        // stays null, the cast gives null, and the callers assert on it.
        EXPECT_TRUE(runtime->RunUntil([&] { return Manager().TryGetActivePanel(name, panel); }, 120));
        return dynamic_cast<T*>(panel);
    }
    /// Until the claim and skip buttons have faded in.
    bool RunUntilButtons(RewardPanelBase* panel) {
        // The skip button stands for both: once it takes presses, the tests go on to press either
        // one.
        return runtime->RunUntil([panel] { return panel->SkipButton()->IsInteractable(); }, 120);
    }
    /// Presses claim with the gauge stopped at `t`; false when the ad did not pay.
    void ClaimAt(RewardPanelBase* panel, float t) {
        // The gauge must stop before the position is set, or the sweep would carry it on from t
        // before the claim reads it.
        panel->ImpactScale()->Stop();
        panel->ImpactScale()->SetT(t);
        // A claim needs a rewarded ad on offer, so the press waits until the placement reports
        // one.
        ASSERT_TRUE(runtime->RunUntil(
            [] { return Engine::PublisherSdk::IsRewardedAvailable("ad_rewarded_multiplyReward"); }, 120));
        panel->ClaimButton()->Press();
    }
    // Counts requests to show an interstitial, not completed shows, so an ad that ends in failure
    // still counts as one.
    int Interstitials() const {
        const auto& requests = Engine::PublisherSdk::Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& r) {
            return r.kind == Engine::SdkRequestKind::ShowInterstitial;
        }));
    }
    bool Inited(const std::string& name) const {
        Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
        return Manager().TryGetActivePanel(name, panel);
    }
    bool LeaderBoardOpen() const { return Inited("LeaderBoard"); }
};

// A gauge position and the money a base reward of 25 must pay there.
struct MultiplierCase {
    float t;
    int paid;
};

// With a base of 25, t = -1 gives 1 x 25 = 25, t = -0.5 gives 1.5 x 25 = 37.5, cut to 37, t = 0
// gives 2 x 25 = 50 and t = 1 gives 3 x 25 = 75.
TEST_F(RewardPanelsTest, AWatchedAdPaysTheRewardTimesTheGaugesMultiplierAtOnceThenTheLeagueTableOpens) {
    // The authored gauge yields 1 to 3 in steps of 0.5 across the sweep.
    for (const MultiplierCase c : {MultiplierCase{-1.0f, 25}, MultiplierCase{-0.5f, 37},
                                   MultiplierCase{0.0f, 50}, MultiplierCase{1.0f, 75}}) {
        SCOPED_TRACE(c.t);
        Fresh();
        Boot();
        // Amounts are checked against the balance found here, so the test does not depend on what
        // a new game starts with.
        const int before = Wallet().Money().Value();
        auto* panel = Open<AfterLevelRewardPanel>("AfterLevelReward", 25);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(RunUntilButtons(panel));
        ClaimAt(panel, c.t);
        ASSERT_TRUE(runtime->RunUntil([&] { return panel->IsAnswered(); }, 120));
        EXPECT_EQ(Wallet().Money().Value(), before + c.paid) << "credited when decided, before the coins fly";
        EXPECT_TRUE(panel->StateMachine()->IsIn<UI::Reward::ExitLevelRewardState>());
        // The limit of 480 frames leaves room for the coin shower and the count-up that come
        // between the answer and the league table.
        ASSERT_TRUE(runtime->RunUntil([&] { return LeaderBoardOpen(); }, 60 * 8));
        EXPECT_EQ(panel->GetRewardView()->CurrentMoney(), c.paid);
        EXPECT_EQ(Wallet().Money().Value(), before + c.paid) << "the coins credit nothing more";
        EXPECT_FALSE(panel->ImpactScale()->IsSliding());
        Manager().HidePanel("LeaderBoard");
        // The win panel stays active underneath the league table and goes only after the table is
        // hidden.
        ASSERT_TRUE(runtime->RunUntil([&] { return !Inited("AfterLevelReward"); }, 120));
        runtime.reset();
    }
}

TEST_F(RewardPanelsTest, SkipPaysTheBaseOnceAndLeavesTheGaugeSweeping) {
    Boot();
    const int before = Wallet().Money().Value();
    auto* panel = Open<AfterLevelRewardPanel>("AfterLevelReward", 25);
    ASSERT_NE(panel, nullptr);
    // Too few frames for the buttons to have faded in, so the press that follows must be ignored.
    runtime->RunFrames(30);
    panel->SkipButton()->Press();
    EXPECT_FALSE(panel->IsAnswered()) << "the buttons take no press before the money screen has popped in";
    ASSERT_TRUE(RunUntilButtons(panel));
    panel->SkipButton()->Press();
    // These two calls go straight to the panel's handlers, past the button's own interactable
    // check. The panel must refuse them because it is already answered: the total stays at 25
    // more, not 50 or higher.
    panel->SkipButtonClick();
    panel->OnAdsReward();
    EXPECT_EQ(Wallet().Money().Value(), before + 25);
    EXPECT_TRUE(panel->ImpactScale()->IsSliding()) << "skip does not stop the gauge";
    ASSERT_TRUE(runtime->RunUntil([&] { return LeaderBoardOpen(); }, 60 * 8));
    EXPECT_EQ(Wallet().Money().Value(), before + 25);
    EXPECT_EQ(panel->GetRewardView()->CurrentMoney(), 25);
}

TEST_F(RewardPanelsTest, ARewardOfZeroStillShowersCreditsNothingAndGoesOn) {
    Boot();
    const int before = Wallet().Money().Value();
    auto* panel = Open<AfterLevelRewardPanel>("AfterLevelReward", 0);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntilButtons(panel));
    panel->SkipButton()->Press();
    ASSERT_TRUE(runtime->RunUntil([&] { return LeaderBoardOpen(); }, 60 * 8));
    // An amount of 0 has one digit, for which the shower draws between 0 and 9 coins; even no
    // coins at all must still lead on to the league table.
    EXPECT_LE(panel->Coins()->CoinsCount(), 9);
    EXPECT_GE(panel->Coins()->CoinsCount(), 0);
    EXPECT_EQ(Wallet().Money().Value(), before);
}

TEST_F(RewardPanelsTest, OnlyTheLeagueTablesUnloadMovesTheWinPanelOnAndItsInterstitialRunsOnce) {
    // Interstitials are made available, so one that ran too early would show in the count.
    Boot(Engine::AdOutcome::Watched, Engine::AdOutcome::Watched);
    auto* panel = Open<AfterLevelRewardPanel>("AfterLevelReward", 25);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntilButtons(panel));
    panel->SkipButton()->Press();
    ASSERT_TRUE(runtime->RunUntil([&] { return LeaderBoardOpen(); }, 60 * 8));
    // Settings is opened and closed as a decoy. The win panel waits for a scene to unload, and it
    // must not take this one for the league table's.
    Manager().ShowUiPanel("Settings", false);
    ASSERT_TRUE(runtime->RunUntil([&] { return Inited("Settings"); }, 120));
    Manager().HidePanel("Settings");
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::SceneManager::Get().GetSceneByName("Settings") == nullptr; }, 120));
    runtime->RunFrames(30);
    EXPECT_TRUE(panel->StateMachine()->IsIn<UI::Reward::LeaderboardState>());
    EXPECT_EQ(Interstitials(), 0) << "no interstitial before the league table has gone";

    Manager().HidePanel("LeaderBoard");
    ASSERT_TRUE(runtime->RunUntil([&] { return !Inited("AfterLevelReward"); }, 600));
    // The extra frames would reveal a second interstitial after the panel has gone.
    runtime->RunFrames(60);
    EXPECT_EQ(Interstitials(), 1);
}

TEST_F(RewardPanelsTest, AnAdNotWatchedToTheEndPaysNothingAndTheGaugeStaysStopped) {
    Boot(Engine::AdOutcome::ClosedEarly);
    const int before = Wallet().Money().Value();
    auto* panel = Open<AfterLevelRewardPanel>("AfterLevelReward", 25);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntilButtons(panel));
    // Position 0 is a multiplier of 2, the value BonusValue must keep after the ad has failed to
    // pay.
    ClaimAt(panel, 0.0f);
    runtime->RunFrames(120);
    EXPECT_FALSE(panel->IsAnswered());
    EXPECT_EQ(Wallet().Money().Value(), before);
    EXPECT_FALSE(panel->ImpactScale()->IsSliding());
    EXPECT_FLOAT_EQ(panel->BonusValue(), 2.0f);
    // The gauge was not set moving again after the failed ad, so claiming once more must not
    // change the multiplier.
    panel->ClaimButton()->Press();
    EXPECT_FLOAT_EQ(panel->BonusValue(), 2.0f) << "a second claim reads the same value";
    panel->SkipButton()->Press();
    EXPECT_EQ(Wallet().Money().Value(), before + 25) << "skip still pays the base";
}

// An empty outcome means no interstitial is configured; the others name how the configured one
// ends.
struct InterstitialCase {
    const char* name;
    std::optional<Engine::AdOutcome> outcome;
};

TEST_F(RewardPanelsTest, TheLossPanelPaysThenReloadsTheLevelOnceWhateverTheInterstitialDoes) {
    for (const InterstitialCase c :
         {InterstitialCase{"none", std::nullopt}, InterstitialCase{"watched", Engine::AdOutcome::Watched},
          InterstitialCase{"closed", Engine::AdOutcome::ClosedEarly},
          InterstitialCase{"failed", Engine::AdOutcome::Failed}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        Boot(Engine::AdOutcome::Watched, c.outcome);
        auto& levels = Resolve<Core::Levels::GameLevelsManager>();
        int reloads = 0;
        // The reload is observed through LevelChanged, so the count shows both that it happened
        // and that it happened once.
        Engine::Subscription changed = levels.LevelChanged.Subscribe([&](int) { ++reloads; });
        const int before = Wallet().Money().Value();
        auto* panel = Open<AfterLevelRewardLosePanel>("AfterLevelRewardLose", 20);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(RunUntilButtons(panel));
        panel->SkipButton()->Press();
        EXPECT_EQ(Wallet().Money().Value(), before + 20);
        ASSERT_TRUE(runtime->RunUntil([&] { return !Inited("AfterLevelRewardLose"); }, 60 * 10));
        ASSERT_TRUE(runtime->RunUntil([&] { return reloads > 0; }, 600));
        // Gives a second reload time to arrive, for instance one from the ad's end and one from
        // the panel's own exit.
        runtime->RunFrames(120);
        EXPECT_EQ(reloads, 1);
        // A loss repeats the same level, so the index is still 0.
        EXPECT_EQ(levels.CurrentLevelIndex(), 0);
        EXPECT_EQ(Interstitials(), c.outcome ? 1 : 0);
        EXPECT_EQ(Wallet().Money().Value(), before + 20);
        // The subscription writes to a local counter and belongs to the level manager of this
        // game, so it is dropped before the runtime goes.
        changed.Reset();
        runtime.reset();
    }
}

TEST_F(RewardPanelsTest, TheLossPanelsWatchedAdPaysTheMultipliedLossReward) {
    Boot();
    const int before = Wallet().Money().Value();
    auto* panel = Open<AfterLevelRewardLosePanel>("AfterLevelRewardLose", 20);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntilButtons(panel));
    // Position -0.5 is a multiplier of 1.5, so the base of 20 pays 30.
    ClaimAt(panel, -0.5f);
    ASSERT_TRUE(runtime->RunUntil([&] { return panel->IsAnswered(); }, 120));
    EXPECT_EQ(Wallet().Money().Value(), before + 30);
    // Asks for the reload request and not the reload itself, because the panel's figure still has
    // to be read afterwards.
    ASSERT_TRUE(runtime->RunUntil([&] { return panel->IsReloadRequested(); }, 60 * 8));
    EXPECT_EQ(panel->GetRewardView()->CurrentMoney(), 30);
    EXPECT_EQ(Wallet().Money().Value(), before + 30);
}

} // namespace
