/*
 * Drives the upgrade menu through complete starts of the game: a save goes to disk, the runtime
 * starts, and frames run until the panel manager reports the menu as active. The tests then read
 * the menu's widgets, the wallet and the leaderboard record. The helpers build on each other, so
 * StartAtLevel has to run before ReloadWithPrize, which reloads the level already in play. Waits
 * are conditions with a frame limit, and a menu that does not open comes back as null, which the
 * tests assert on before using it.
 */
#include "game/ui/panels/UpgradeMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/support/ShellTest.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/stats/StatUpgradeButton.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

using Orvelle::Testing::ShellTest;

namespace {

/// The menu as the game opens it over the equipping stage of a saved level.
class UpgradeMenuPanelTest : public ShellTest {
protected:
    // Gives null when start-up fails or the menu does not open in time. levelIndex counts from
    // zero, so 1 is the level the menu shows as 2.
    UI::Panels::UpgradeMenuPanel* StartAtLevel(int levelIndex, int money, bool firstEnter = false) {
        std::filesystem::create_directories(dataFolder / "FileData");
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before start-up gets to read it.
        std::ofstream(FileData("Player")) << R"({"LevelIndex": )" << levelIndex << R"(, "Money": )" << money
                                          << R"(, "FirstEnter": )" << (firstEnter ? "true" : "false") << "}";
        Fresh();
        Start();
        if (!RunStartUp()) {
            return nullptr;
        }
        return WaitForMenu();
    }
    // The result of RunUntil is dropped on purpose: after 300 frames without a menu the pointer is
    // still null, and that tells the caller enough.
    UI::Panels::UpgradeMenuPanel* WaitForMenu() {
        UI::Panels::UpgradeMenuPanel* menu = nullptr;
        runtime->RunUntil(
            [&] {
                Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
                if (Resolve<UI::Panels::GameUIManager>().TryGetActivePanel("UpgradeMenu", panel)) {
                    // A panel of another type under this name casts to null, so the wait goes on
                    // instead of returning a wrong pointer.
                    menu = dynamic_cast<UI::Panels::UpgradeMenuPanel*>(panel);
                }
                return menu != nullptr;
            },
            300);
        return menu;
    }
    /// Starts the stage (the menu goes), leaves a leaderboard prize in memory and reloads the level,
    /// so a new menu opens with it.
    UI::Panels::UpgradeMenuPanel* ReloadWithPrize(int prize) {
        // The old menu has to be gone before the reload, or WaitForMenu could find it still active
        // and hand it back. The prize is written before the reload too, because the new menu picks
        // it up when it opens.
        StartStage();
        Resolve<UI::LeaderBoard::LeaderBoardSaveLoadService>().Data.Money = prize;
        Resolve<Core::Levels::GameLevelsManager>().ReloadThisLevel();
        return WaitForMenu();
    }
    /// The first touch of the stick; true once the menu's scene is gone.
    bool StartStage() {
        // The stick is pushed fully along x for two frames so the game sees the touch, then
        // centred so the push does not carry on into the stage.
        Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
        runtime->RunFrames(2);
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        return runtime->RunUntil(
            [] { return Engine::SceneManager::Get().GetSceneByName("UpgradeMenu") == nullptr; }, 120);
    }
    static int CountState(const UI::Panels::UpgradeMenuPanel& menu, UI::Stats::ButtonPriceState state) {
        const auto& buttons = menu.UpgradesHUD()->StatButtons();
        return static_cast<int>(std::count_if(buttons.begin(), buttons.end(),
                                              [state](const auto* b) { return b->PriceState() == state; }));
    }
    int Money() const { return Resolve<Core::Meta::Wallet>().Money().Value(); }
};

// Index 1 is level two and must have no offer; index 2 is level three and must have exactly one
// among the five buttons. Money is 0 in both cases, so only the level differs.
TEST_F(UpgradeMenuPanelTest, AdOffersBeginAtLevelThree) {
    struct Case {
        int levelIndex;
        int ads;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
        UI::Panels::UpgradeMenuPanel* menu = StartAtLevel(c.levelIndex, 0);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->UpgradesHUD()->StatButtons().size(), 5u);
        EXPECT_EQ(CountState(*menu, UI::Stats::ButtonPriceState::Ads), c.ads)
            << "level index " << c.levelIndex;
        if (c.ads == 1) {
            // The first offer goes to the most expensive button.
            float highest = 0.0f;
            const UI::Stats::StatUpgradeButton* offered = nullptr;
            for (const auto* button : menu->UpgradesHUD()->StatButtons()) {
                // Prices are compared, not buttons, so if two buttons share the highest price the
                // offer may sit on either of them.
                highest = std::max(highest, button->Price());
                if (button->CanBeReward()) {
                    offered = button;
                }
            }
            ASSERT_NE(offered, nullptr);
            EXPECT_EQ(offered->Price(), highest);
        }
        // The label counts from one: index 2 must read as level 3.
        EXPECT_EQ(menu->UpgradesHUD()->LevelTextView()->GetText(),
                  "关卡 <size=80>" + std::to_string(c.levelIndex + 1));
        // Each case writes its own save and starts again, so the running game has to end first.
        Quit();
    }
}

TEST_F(UpgradeMenuPanelTest, TheFirstLevelShowsOnlyTheCallToPlayAndNotEvenThatWhileTheTutorialIsDue) {
    for (const bool tutorialDue : {false, true}) {
        // With 500 in the wallet, the hidden wallet view below cannot be put down to an empty
        // balance.
        UI::Panels::UpgradeMenuPanel* menu = StartAtLevel(0, 500, tutorialDue);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->PlayText()->GetGameObject()->ActiveSelf(), !tutorialDue);
        EXPECT_FALSE(menu->ProgressBar()->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(menu->WalletView()->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(menu->UpgradesHUD()->StatsImprover()->GetGameObject()->ActiveSelf());
        Quit();
    }
}

TEST_F(UpgradeMenuPanelTest, APrizeIsCountedIntoTheWalletWholeAndOnce) {
    ASSERT_NE(StartAtLevel(1, 100), nullptr);
    UI::Panels::UpgradeMenuPanel* menu = ReloadWithPrize(250);
    ASSERT_NE(menu, nullptr);
    // The prize has moved from the record into the menu, which tracks the uncredited rest in
    // PrizeLeftToCredit. With the record at 0, another reload finds nothing to pay again.
    EXPECT_EQ(Resolve<UI::LeaderBoard::LeaderBoardSaveLoadService>().Data.Money, 0)
        << "taken from the record at once";
    EXPECT_TRUE(menu->MoneyRewardAnimation()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Money(), 100) << "the count begins when the popup has popped up";
    // Stops at the first rise above 100. A payment in one step would already show 100 + 250 = 350
    // here and fail the next check.
    ASSERT_TRUE(runtime->RunUntil([&] { return Money() > 100; }, 120));
    EXPECT_LT(Money(), 350) << "counted up, not paid in one step";
    ASSERT_TRUE(runtime->RunUntil([&] { return menu->PrizeLeftToCredit() == 0; }, 180));
    EXPECT_EQ(Money(), 350);
    // The extra frames give a second credit time to show up, and the popup time to hide.
    runtime->RunFrames(120);
    EXPECT_EQ(Money(), 350);
    EXPECT_FALSE(menu->MoneyRewardAnimation()->GetGameObject()->ActiveSelf()) << "the popup hides itself";
}

TEST_F(UpgradeMenuPanelTest, APrizeStillCountingWhenTheStageStartsIsPaidInFull) {
    ASSERT_NE(StartAtLevel(1, 100), nullptr);
    ASSERT_NE(ReloadWithPrize(250), nullptr);
    // No frames run between the menu opening and this touch, so the prize is still uncredited or
    // nearly so. Whatever is left must be paid as the menu goes: 100 + 250 = 350.
    ASSERT_TRUE(StartStage());
    EXPECT_EQ(Money(), 350);
}

TEST_F(UpgradeMenuPanelTest, NoPrizeShowsNoPopup) {
    ASSERT_NE(StartAtLevel(1, 100), nullptr);
    UI::Panels::UpgradeMenuPanel* menu = ReloadWithPrize(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->MoneyRewardAnimation()->GetGameObject()->ActiveSelf());
    // Long enough for a count to have begun if the menu had wrongly taken 0 for a prize; the
    // balance must stay at the saved 100.
    runtime->RunFrames(120);
    EXPECT_EQ(Money(), 100);
}

TEST_F(UpgradeMenuPanelTest, TheLeaderboardButtonNeverLeavesTheLevel) {
    UI::Panels::UpgradeMenuPanel* menu = StartAtLevel(1, 0);
    ASSERT_NE(menu, nullptr);
    menu->LeaderboardButton()->Press();
    // A level change or scene switch would not show in the frame of the press, so time passes
    // before the index, the menu and the active scene are checked.
    runtime->RunFrames(120);
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), 1);
    Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
    EXPECT_TRUE(Resolve<UI::Panels::GameUIManager>().TryGetActivePanel("UpgradeMenu", panel));
    EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), "EquipmentStageScene");
}

} // namespace

TEST_F(UpgradeMenuPanelTest, TheTicketPopupIsHiddenAndWhenPlayedFliesToTheTicketCounterOnce) {
    UI::Panels::UpgradeMenuPanel* menu = StartAtLevel(1, 100);
    ASSERT_NE(menu, nullptr);
    UI::Menu::RewardTicketAnimation* popup = menu->RewardTicketAnimation();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    int completed = 0;
    popup->PlayAnimation([&] { ++completed; });
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    // The popup is still on show after one second, so the callback must not have come yet.
    runtime->RunSeconds(1.0);
    EXPECT_EQ(completed, 0) << "it flies after a second on show";
    ASSERT_TRUE(runtime->RunUntil([&] { return completed > 0; }, 120));
    // Runs on past the first callback so that a repeated one would raise the count to 2.
    runtime->RunFrames(30);
    EXPECT_EQ(completed, 1);
    auto* root = dynamic_cast<Engine::RectTransform*>(popup->GetTransform());
    ASSERT_NE(root, nullptr);
    // The counter is looked up as a sibling of the popup, under the same parent. The popup must
    // come to rest within half a unit of it.
    const Engine::Vector3 end = root->Parent()->Find("TicketView")->Position();
    EXPECT_NEAR(Engine::Vector3::Distance(root->Position(), end), 0.0f, 0.5f);
}
