/*
 * Plays level 1 from start-up to its end and checks what each answer to the reward panel does to
 * the wallet and to the save. PlayLevelOne does the shared work: it writes the starting save,
 * starts the game, forces the hero's stats and taps through the boss fight until the panel
 * expected for the run is up. Each test then presses one button and compares the wallet with the
 * balance read just before the press. Saved reads from disk, so the tests call Quit before they
 * look at a file.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AdOutcome.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "engine/storage/Json.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/battle/BattleFinishHandlers.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/bootstrap/FightSceneBootstrappers.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/reward/AfterLevelRewardLosePanel.h"
#include "game/ui/reward/AfterLevelRewardPanel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The stats forced on the hero and the result they are meant to bring. `wins` does not decide the
// fight, it only picks which panel PlayLevelOne waits for. The damage and health must really lead
// to that result, or the wait runs out and PlayLevelOne returns false.
struct RewardRun {
    const char* name;
    int damage;
    int health;
    bool wins;
};

/// Level 1 played from start-up through its boss fight to the reward panel, answered as a player
/// would; the money is read back from the "Player" file the quit writes.
class RewardFlowTest : public Orvelle::Testing::GameFlowTest {
protected:
    // Opens the file anew on each call, so the answer is what is on disk at that moment. A file
    // that cannot be opened gives Parse an empty text.
    Engine::Json::Value Saved(const std::string& key) const {
        std::ifstream in(FileData(key));
        std::stringstream text;
        text << in.rdbuf();
        return Engine::Json::Parse(text.str());
    }
    int SavedMoney() const { return Saved("Player")["Money"].get<int>(); }
    /// Plays the stage and the fight with the hero's stats set to `run`'s; true once the reward
    /// panel has opened.
    bool PlayLevelOne(const RewardRun& run) {
        // The save has to be in place before the game starts and reads it. LevelIndex counts from
        // zero, so 0 is level 1, and the 40 gives the wallet a balance that a payout has to add
        // to.
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << R"({"LevelIndex": 0, "Money": 40})";
        Fresh();
        Engine::SdkStandInConfig sdk;
        sdk.InitializeAfterFrames = 0;
        sdk.AdDurationMs = 0;
        Engine::AdPlacementConfig ads;
        // One outcome under AnyPlacement serves whichever placement the game asks for. With no
        // start delay and no ad duration, the tests wait only for the game itself.
        ads.Outcomes = {Engine::AdOutcome::Watched};
        sdk.Rewarded[Engine::SdkStandInConfig::AnyPlacement] = ads;
        Engine::PublisherSdk::UseStandInConfig(sdk);
        Start();
        // The ASSERT macros cannot be used in a method that returns bool, so each failed step
        // returns false and the tests wrap the call in ASSERT_TRUE.
        if (!RunStartUp() || !runtime->RunUntil([this] { return PanelInited("GameEquipment"); }, 240)) {
            return false;
        }
        auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
        auto* hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
        if (stage == nullptr || hero == nullptr) {
            return false;
        }
        // A full push to the right starts the stage. The stick then goes back to the centre, so
        // that no push is left standing while the stage runs.
        Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
        runtime->RunUntil([&] { return stage->IsStarted(); }, 10);
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        hero->Stats()->DamageStat()->SetRawValue(static_cast<float>(run.damage));
        hero->Stats()->HealthPointsStat()->SetRawValue(static_cast<float>(run.health));

        UI::Panels::FightUIPanelBase* hud = nullptr;
        // The HUD is looked up again each frame until its scale and click area exist as well,
        // since the tap loop below uses both. The limit is 7200 frames, two minutes at 60 frames a
        // second.
        if (!runtime->RunUntil(
                [&] {
                    hud = FindInScene<UI::Panels::FightUIPanelBase>("BossFightUI");
                    return hud != nullptr && hud->ImpactScale() != nullptr && hud->ClickArea() != nullptr;
                },
                60 * 120)) {
            return false;
        }
        // The tap lands halfway across the click area and three tenths up from its `y`: an area at
        // 0, 0 of 400 by 200 is tapped at 200, 60.
        const Engine::Rect area = Engine::RectTransform::Of(hud->ClickArea())->GetScreenRect();
        const Engine::Vector2 tapPoint{area.x + area.width * 0.5f, area.y + area.height * 0.3f};
        bool pressed = false;
        const char* panel = run.wins ? "AfterLevelReward" : "AfterLevelRewardLose";
        // A press goes out in one call and its release in the next, so a tap never begins and ends
        // in the same check. A press needs a sliding scale with T between -0.5 and 0.5: 0.3 taps,
        // 0.7 waits. The HUD is first compared with the one now in the scene, because the old
        // pointer must not be followed once the fight's scene has gone.
        return runtime->RunUntil(
            [&] {
                if (PanelInited(panel)) {
                    return true;
                }
                if (pressed) {
                    Engine::Input::Enqueue(Engine::PointerUp{tapPoint});
                    pressed = false;
                } else if (FindInScene<UI::Panels::FightUIPanelBase>("BossFightUI") == hud &&
                           hud->ImpactScale()->IsSliding() && std::fabs(hud->ImpactScale()->T()) < 0.5f) {
                    Engine::Input::Enqueue(Engine::PointerDown{tapPoint});
                    pressed = true;
                }
                return false;
            },
            60 * 180);
    }
};

TEST_F(RewardFlowTest, AWonLevelClaimedWithAWatchedAdPaysTheRewardTimesTheMultiplierIntoThePlayerFile) {
    ASSERT_TRUE(PlayLevelOne({"win", 20, 179, true}));
    auto* panel = FindInScene<UI::Reward::AfterLevelRewardPanel>("AfterLevelReward");
    ASSERT_NE(panel, nullptr);
    const int reward = panel->Record()->MoneyCount;
    EXPECT_EQ(reward, 60) << "level 1's win reward";
    const int before = Resolve<Core::Meta::Wallet>().Money().Value();
    ASSERT_TRUE(runtime->RunUntil([&] { return panel->SkipButton()->IsInteractable(); }, 120));
    ASSERT_TRUE(runtime->RunUntil(
        [] { return Engine::PublisherSdk::IsRewardedAvailable("ad_rewarded_multiplyReward"); }, 120));
    panel->ClaimButton()->Press();
    ASSERT_TRUE(runtime->RunUntil([&] { return panel->IsAnswered(); }, 120));
    // The multiplier is read only after the panel is answered, so the expected sum uses the value
    // that counted. The cast drops the fraction: 60 times 1.33 is 79.8 and pays 79. The bounds
    // below keep the payout between 60 and 180.
    const int paid = static_cast<int>(panel->BonusValue() * static_cast<float>(reward));
    EXPECT_GE(panel->BonusValue(), 1.0f);
    EXPECT_LE(panel->BonusValue(), 3.0f);
    EXPECT_EQ(panel->MoneyRewardCount(), paid);
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), before + paid);

    // Quitting while the number counts up loses nothing: the money is in the wallet already.
    Quit();
    EXPECT_EQ(SavedMoney(), before + paid);
}

TEST_F(RewardFlowTest, AWonLevelSkippedPaysTheBaseThenTheLeagueTableLeadsToTheNextLevel) {
    ASSERT_TRUE(PlayLevelOne({"win", 20, 179, true}));
    auto* panel = FindInScene<UI::Reward::AfterLevelRewardPanel>("AfterLevelReward");
    ASSERT_NE(panel, nullptr);
    const int before = Resolve<Core::Meta::Wallet>().Money().Value();
    ASSERT_TRUE(runtime->RunUntil([&] { return panel->SkipButton()->IsInteractable(); }, 120));
    panel->SkipButton()->Press();
    // Skipping pays the plain 60 without a multiplier, and the money must be in the wallet by the
    // time the league table opens.
    ASSERT_TRUE(runtime->RunUntil([&] { return PanelInited("LeaderBoard"); }, 60 * 8));
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), before + 60);

    // The league table climbs, then the next level loads behind the curtain and its stage starts.
    ASSERT_TRUE(runtime->RunUntil(
        [this] {
            // Both levels play in a scene of the same name, so the name alone proves nothing. The
            // new level index, an idle switcher and the closed panels together show that the
            // second level has taken over.
            return Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex() == 1 &&
                   Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                   !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching() && PanelInited("UpgradeMenu") &&
                   !PanelInited("LeaderBoard") && !PanelInited("AfterLevelReward");
        },
        60 * 30));
    // Still one: loading the second level does not report a start. The count reaches two only
    // after the stick is pushed below.
    EXPECT_EQ(CountEvents("level_started"), 1);
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 30));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    EXPECT_EQ(CountEvents("level_started"), 2) << "the second level's stage";

    Quit();
    EXPECT_EQ(SavedMoney(), before + 60);
    EXPECT_EQ(Saved("Player")["LevelIndex"], 1);
    // The league of the first biome: a completed level's 40 points, no podium place, no money kept.
    const Engine::Json::Value league = Saved("LeaderBoard");
    EXPECT_EQ(league["PlayerScore"], 40);
    EXPECT_EQ(league["CollectedRewardIndex"], 4);
    EXPECT_EQ(league["Type"], 0);
    EXPECT_EQ(league["Money"], 0);
}

TEST_F(RewardFlowTest, ALostLevelPaysTheLossRewardAndReloadsTheLevel) {
    ASSERT_TRUE(PlayLevelOne({"lose", 10, 100, false}));
    auto* panel = FindInScene<UI::Reward::AfterLevelRewardLosePanel>("AfterLevelRewardLose");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Record()->MoneyCount, 20) << "level 1's loss reward";
    const int before = Resolve<Core::Meta::Wallet>().Money().Value();
    ASSERT_TRUE(runtime->RunUntil([&] { return panel->SkipButton()->IsInteractable(); }, 120));
    panel->SkipButton()->Press();
    ASSERT_TRUE(runtime->RunUntil(
        [this] {
            return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                   !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching() &&
                   !PanelInited("AfterLevelRewardLose");
        },
        60 * 10));
    // A loss pays its 20 but does not move the player on, so the index stays at 0.
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), 0);
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), before + 20);
    Quit();
    EXPECT_EQ(SavedMoney(), before + 20);
}

} // namespace
