/*
 * Runs the leaderboard inside the started game, from the saved league through the table and its
 * animation to the level that follows. A test writes the league into the live record, opens the
 * panel with data that says whether a level was won, and checks the panel while it is still open.
 * It then waits for the panel to close by itself and checks level, wallet and record. The league
 * has to be set after start-up and before opening, because the panel takes its scores from the
 * record.
 */
#include "game/ui/leaderboard/LeaderBoardPanel.h"

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/support/ShellTest.h"
#include "game/ui/leaderboard/LeaderBoardCell.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameUIManager.h"

#include <fstream>

#include <gtest/gtest.h>

using Orvelle::Testing::ShellTest;
using UI::LeaderBoard::LeaderBoardPanel;
using UI::LeaderBoard::LeaderBoardSave;
using UI::LeaderBoard::LeaderBoardSaveLoadService;

namespace {

/// The game started at level 2 (a Viking level of the shipped league: bots from 620 down to 30
/// points, 40 points a completed level, prizes 1500, 800 and 400), the leaderboard opened
/// directly through the panel manager.
class LeaderBoardPanelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::filesystem::create_directories(dataFolder / "FileData");
        // Written before Start() so that the game loads it. LevelIndex counts from zero, so 1 is
        // level 2, and the 100 money is the base of the wallet sums below.
        std::ofstream(FileData("Player")) << R"({"LevelIndex": 1, "Money": 100, "FirstEnter": false})";
        Start();
        ASSERT_TRUE(RunStartUp());
        // Taken from the running level, so that the leagues set up by the tests match it.
        environment = Resolve<Core::Visual::VisualSettingService>().VisualSetting.Value()->Type;
    }
    LeaderBoardSave& Data() const { return Resolve<LeaderBoardSaveLoadService>().Data; }
    // Index is the best podium row already paid, counted from zero: 0 means gold was paid, 4 that
    // nothing was. Type is set to the current environment because a differing one makes the panel
    // start a new league.
    void SetLeague(int score, int index) {
        Data().PlayerScore = score;
        Data().CollectedRewardIndex = index;
        Data().Type = environment;
    }
    // Waits up to 120 frames for the panel to become active and returns null if it does not, so
    // callers assert the result before using it.
    LeaderBoardPanel* Open(std::shared_ptr<UI::Panels::LeaderBoardData> data) {
        Resolve<UI::Panels::GameUIManager>().ShowUiPanel("LeaderBoard", false, std::move(data));
        LeaderBoardPanel* panel = nullptr;
        runtime->RunUntil(
            [&] {
                Orvelle::Core::Ui::UiPanelBase* shown = nullptr;
                if (Resolve<UI::Panels::GameUIManager>().TryGetActivePanel("LeaderBoard", shown)) {
                    // The manager hands out the base type; a panel of another class leaves the
                    // pointer null and the wait goes on.
                    panel = dynamic_cast<LeaderBoardPanel*>(shown);
                }
                return panel != nullptr;
            },
            120);
        return panel;
    }
    /// Waits until the leaderboard's scene is gone and no scene switch runs.
    bool WaitClosed() {
        return runtime->RunUntil(
            [&] {
                // Both conditions are needed: the scene can be gone while the switch to the next
                // level is still running, and the level and record are checked right after this
                // wait.
                return Engine::SceneManager::Get().GetSceneByName("LeaderBoard") == nullptr &&
                       !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching();
            },
            900);
    }
    /// The first touch of the stick: the menu goes, as before a fight.
    bool StartStage() {
        // The stick is held for two frames and then released, so that the hero is not steered
        // through the rest of the test.
        Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
        runtime->RunFrames(2);
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        return runtime->RunUntil(
            [] { return Engine::SceneManager::Get().GetSceneByName("UpgradeMenu") == nullptr; }, 120);
    }
    int Level() const { return Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(); }
    int Money() const { return Resolve<Core::Meta::Wallet>().Money().Value(); }

    Core::Environment::TypeEnvironment environment{};
};

TEST_F(LeaderBoardPanelTest, AWonLevelAddsItsPointsAndEndsInTheNextLevelBehindTheCurtain) {
    SetLeague(100, 4);
    LeaderBoardPanel* panel = Open(std::make_shared<UI::Panels::LeaderBoardData>(true));
    ASSERT_NE(panel, nullptr);
    // 100 stored points plus 40 for the completed level.
    EXPECT_EQ(panel->PlayerData().Score, 140);
    EXPECT_EQ(panel->LeagueNameText()->GetText(), "Fjord League");
    EXPECT_EQ(panel->Gold()->NameText()->GetText(), "Sigrun");
    ASSERT_NE(panel->Gold()->Renderer()->RenderTexture(), nullptr) << "the pedestal draws its hero";
    EXPECT_NE(panel->Gold()->Image()->Texture(), 0u);
    // The record is handed back as soon as the table is decided.
    EXPECT_EQ(Data().PlayerScore, 140);
    ASSERT_TRUE(WaitClosed());
    // The index moved from 1 to 2, as the level was won.
    EXPECT_EQ(Level(), 2);
    // Still 140: closing does not add the points a second time.
    EXPECT_EQ(Data().PlayerScore, 140);
    EXPECT_EQ(Data().CollectedRewardIndex, 4);
    EXPECT_EQ(Data().Type, environment);
}

TEST_F(LeaderBoardPanelTest, PodiumPrizesReachTheWalletOnceAndNotAgainOnTheNextOpen) {
    SetLeague(600, 4); // 640 passes every bot: bronze, silver and gold
    // Leaves the current menu first, since the prize is expected from the menu that comes after
    // the leaderboard.
    ASSERT_TRUE(StartStage());
    LeaderBoardPanel* panel = Open(std::make_shared<UI::Panels::LeaderBoardData>(true));
    ASSERT_NE(panel, nullptr);
    // 1500 + 800 + 400, as the stored index 4 says that none of the three was paid before.
    EXPECT_EQ(panel->Reward(), 2700);
    EXPECT_EQ(panel->CollectedRewardIndex(), 0);
    EXPECT_EQ(panel->Gold()->NameText()->GetText(), "You");
    ASSERT_TRUE(WaitClosed());
    ASSERT_TRUE(runtime->RunUntil([&] { return Money() == 100 + 2700; }, 900))
        << "the next menu pays the prize into the wallet, found " << Money();
    // The prize waits in the record until the menu has paid it; zero here shows that it cannot be
    // paid from there again.
    EXPECT_EQ(Data().Money, 0);
    EXPECT_EQ(Data().CollectedRewardIndex, 0);

    ASSERT_TRUE(StartStage());
    panel = Open(std::make_shared<UI::Panels::LeaderBoardData>(true));
    ASSERT_NE(panel, nullptr);
    // The player is still first, with 640 + 40 = 680 points, but the stored index 0 marks all
    // three prizes as paid.
    EXPECT_EQ(panel->Reward(), 0);
    ASSERT_TRUE(WaitClosed());
    // Gives the menu time to make a second payment, which the unchanged sum then rules out.
    runtime->RunFrames(300);
    EXPECT_EQ(Money(), 100 + 2700);
    EXPECT_EQ(Data().PlayerScore, 680);
}

TEST_F(LeaderBoardPanelTest, ALevelOfAnotherEnvironmentStartsANewLeague) {
    SetLeague(900, 0);
    // Picks an environment that surely differs from the current one: Desert becomes SciFi, and
    // whatever else becomes Desert.
    Data().Type = environment == Core::Environment::TypeEnvironment::Desert
                      ? Core::Environment::TypeEnvironment::SciFi
                      : Core::Environment::TypeEnvironment::Desert;
    LeaderBoardPanel* panel = Open(std::make_shared<UI::Panels::LeaderBoardData>(true));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Type(), environment);
    // With 0 points the player is below the last bot's 30, so its row is at the back of the table.
    EXPECT_EQ(panel->DataBeforeUpdateScore().back().Score, 0) << "the score is reset before the points";
    // Counted from the reset score, 0 + 40, and not 900 + 40.
    EXPECT_EQ(panel->PlayerData().Score, 40);
    // The old league's index 0 is dropped too, so the prizes of the new league can be won afresh.
    EXPECT_EQ(panel->CollectedRewardIndex(), 4);
    EXPECT_EQ(panel->Reward(), 0);
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(Data().Type, environment);
    EXPECT_EQ(Data().CollectedRewardIndex, 4);
}

TEST_F(LeaderBoardPanelTest, TheRowsShowTheScoresBeforeThenThePlayerClimbsToItsNewPlace) {
    SetLeague(300, 4); // below Ingrid's 330, then 340 above her
    LeaderBoardPanel* panel = Open(std::make_shared<UI::Panels::LeaderBoardData>(true));
    ASSERT_NE(panel, nullptr);
    auto* scroll = panel->LockedScrollView();
    // Row indices count from zero, so index 5 is place 6. 300 points give index 5 and 340 give
    // index 4.
    EXPECT_EQ(scroll->PlayerIndex(), 5);
    EXPECT_EQ(scroll->UpdatedPlayerIndex(), 4);
    EXPECT_EQ(scroll->Root()->AnchoredPosition().y, 0.0f) << "index 5 is not scrolled";
    auto cells = scroll->Cells();
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells[5]->NameText(), "You");
    // The table opens with the score from before the level, although PlayerData() already holds
    // the new one.
    EXPECT_EQ(cells[5]->ScoreText(), "300");
    EXPECT_EQ(cells[4]->NameText(), "Ingrid");
    EXPECT_TRUE(cells[0]->IsCupShown());
    EXPECT_FALSE(cells[0]->IsPlaceShown());
    EXPECT_EQ(cells[0]->BackgroundSprite(), "LeaderBoardRowGold");
    EXPECT_EQ(cells[0]->RewardText(), "1500");
    EXPECT_EQ(cells[5]->BackgroundSprite(), "LeaderBoardRowPlayer");
    EXPECT_EQ(cells[5]->RewardText(), "");

    ASSERT_TRUE(runtime->RunUntil([&] { return panel->IsAnimationComplete(); }, 300));
    // The first list is a copy taken before the climb, so it has to be fetched again to see the
    // new order.
    cells = scroll->Cells();
    EXPECT_EQ(cells[4]->NameText(), "You");
    EXPECT_EQ(cells[4]->ScoreText(), "340");
    EXPECT_EQ(cells[4]->PlaceText(), "5");
    EXPECT_EQ(cells[5]->NameText(), "Ingrid");
    EXPECT_EQ(cells[5]->PlaceText(), "6");
    ASSERT_TRUE(WaitClosed());
}

TEST_F(LeaderBoardPanelTest, KeepingItsPlaceTheTableEndsAfterHalfASecondWithTheEarlierScores) {
    SetLeague(215, 4); // 255 stays between Leif's 270 and Thyra's 210
    LeaderBoardPanel* panel = Open(std::make_shared<UI::Panels::LeaderBoardData>(true));
    ASSERT_NE(panel, nullptr);
    // The result is not used here because the next line asserts the same condition.
    runtime->RunUntil([&] { return panel->IsAnimationComplete(); }, 60);
    EXPECT_TRUE(panel->IsAnimationComplete());
    // Without a climb the row keeps the old 215, while the player's real score is 255.
    EXPECT_EQ(panel->LockedScrollView()->Cells()[6]->ScoreText(), "215");
    // The scroll starts after index 5, so index 6 moves the root by (6 - 5) rows, each a cell plus
    // its spacing.
    EXPECT_EQ(panel->LockedScrollView()->Root()->AnchoredPosition().y,
              1.0f * (panel->LockedScrollView()->CellSize() + panel->LockedScrollView()->Spacing()))
        << "index 6 scrolls by one row";
    ASSERT_TRUE(WaitClosed());
}

TEST_F(LeaderBoardPanelTest, TheTableOpenedToLookAtChangesNothingAndLeavesTheLevel) {
    SetLeague(600, 4);
    // Opened this way no level was completed, so neither points nor prizes are worked out: 600
    // stays 600, where a win would give 640 and gold.
    LeaderBoardPanel* panel = Open(UI::Panels::LeaderBoardData::ToLookAt());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PlayerData().Score, 600);
    EXPECT_EQ(panel->Reward(), 0);
    ASSERT_TRUE(WaitClosed());
    // Closing returns to the same level; a won level would have moved the index to 2.
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Data().PlayerScore, 600);
    EXPECT_EQ(Data().CollectedRewardIndex, 4);
    EXPECT_EQ(Data().Money, 0);
}

} // namespace
