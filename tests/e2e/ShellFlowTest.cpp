/*
 * Runs the shell from a hand-written save through the equipment stage into a fight, for every
 * fight kind, for a duel won and lost, for an arena won and lost, and for a generated level. Each
 * test writes the save before starting the shell, waits for the stage's panels, and pushes the
 * stick to start the stage, whose timer then leads to the fight. Progress is awaited by polling
 * with a frame limit, and the polls often store the object that later checks use. Stats set on the
 * stage's hero carry over into the fight, which is how the duel and arena cases fix their outcome
 * beforehand.
 */
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Json.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/battle/BattleFinishHandlers.h"
#include "game/gameplay/camera/PlayerCamera.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/bootstrap/FightSceneBootstrappers.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

using Orvelle::Testing::GameFlowTest;

namespace {

// Ties a saved level index, counted from zero, to the fight it must lead to, so a row has to agree
// with the authored levels. `hud` serves both as the panel's name and as the name of the scene
// that holds it.
struct FightKind {
    int levelIndex;
    const char* fightScene;
    const char* hud;
};

/// The whole shell over the authored configuration, from start-up to a fight and back home, then
/// a second start over the same data.
class ShellFlowTest : public GameFlowTest, public ::testing::WithParamInterface<FightKind> {};

TEST_P(ShellFlowTest, StartUpStageFightHomeAndASecondStart) {
    const FightKind kind = GetParam();
    // An ofstream does not create missing folders; without this the save would silently not be
    // written.
    std::filesystem::create_directories(dataFolder / "FileData");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // shell starts. Index 1 gives {"LevelIndex": 1}, with every other field left out.
    std::ofstream(FileData("Player")) << R"({"LevelIndex": )" << kind.levelIndex << "}";
    Fresh();
    Start();
    ASSERT_TRUE(RunStartUp());

    // The loading panel closes behind the stage HUD and the menu.
    ASSERT_TRUE(runtime->RunUntil(
        [this] {
            return Engine::SceneManager::Get().GetSceneByName("BootstrapUI") == nullptr &&
                   PanelInited("GameEquipment") && PanelInited("UpgradeMenu");
        },
        240));
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    // The search starts at the bootstrapper's object, so it also proves that the platform was
    // built beneath it.
    auto* platform =
        stage->GetGameObject()->GetComponentInChildren<Core::Environment::DefaultEquippingPlatform>();
    ASSERT_NE(platform, nullptr) << "the level's platform is built under the scene's root";
    auto* hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_NE(hero, nullptr);
    auto* camera = FindInScene<Core::CameraRig::PlayerCamera>("EquipmentStageScene");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Target(), hero->GetTransform());
    // Checked before any input is sent, so that the start seen below can be put down to the stick
    // and not to loading.
    EXPECT_FALSE(stage->IsStarted());
    EXPECT_EQ(CountEvents("level_started"), 0);

    // The first push of the stick starts the stage.
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    // The stick stays pushed until the stage has started and is then centred, so the hero is not
    // steered for the rest of the stage.
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    EXPECT_EQ(CountEvents("level_started"), 1);
    // Coins lie on every money point, and the hero's backpack collects from the start.
    ASSERT_NE(platform->MoneySpawnPoints(), nullptr);
    EXPECT_FALSE(platform->MoneySpawnPoints()->SpawnPoints().empty());
    for (const Core::Environment::MoneySpawnPoint* point : platform->MoneySpawnPoints()->SpawnPoints()) {
        EXPECT_TRUE(point->IsSpawnedMoney());
    }
    auto* backpack = hero->GetComponentInChildren<Core::Environment::ResourcesBackpack>();
    ASSERT_NE(backpack, nullptr);
    EXPECT_FALSE(backpack->IsLockCollecting());
    // Coins are already lying on the points, yet none may have been collected at this moment.
    EXPECT_EQ(backpack->MoneyCount(), 0);
    EXPECT_TRUE(hero->IsInitialised());
    EXPECT_TRUE(platform->IsStarted());
    // Holding a shared pointer keeps the stats alive after the stage scene is unloaded, so the
    // later comparison cannot match a new object that happens to reuse the address.
    const std::shared_ptr<Core::Entities::ManualStats> heroStats = hero->Stats();

    // The timer ends the stage and the level's fight is built with its fighters and HUD.
    ASSERT_TRUE(
        runtime->RunUntil([&] { return Settled(kind.fightScene) && PanelInited(kind.hud); }, 60 * 120));
    // Wrapping one side in std::string compares the text; two plain char pointers would be
    // compared by address. The arena has its own fighter type, and its branch checks neither stats
    // nor enemy.
    if (std::string(kind.fightScene) == "ArenaFightScene") {
        EXPECT_NE(FindInScene<Core::Entities::Player::ArenaFightingPlayer>(kind.fightScene), nullptr);
    } else {
        auto* fighter = FindInScene<Core::Entities::Player::BossFightingPlayer>(kind.fightScene);
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->Stats(), heroStats) << "the fight takes the stage's very stats";
        // One branch serves two fight scenes, so either enemy type is accepted: a boss or an
        // AI-driven boss player.
        const bool enemy =
            FindInScene<Core::Entities::Enemies::Boss>(kind.fightScene) != nullptr ||
            FindInScene<Core::Entities::Enemies::FightingAIBossPlayer>(kind.fightScene) != nullptr;
        EXPECT_TRUE(enemy);
    }
    EXPECT_EQ(Engine::SceneManager::Get().GetSceneByName("EquipmentStageScene"), nullptr);

    // Home reloads the same level.
    auto* hud = FindInScene<UI::Panels::FightUIPanelBase>(kind.hud);
    ASSERT_NE(hud, nullptr);
    hud->HomeButton()->Press();
    ASSERT_TRUE(runtime->RunUntil([this] { return Settled("EquipmentStageScene"); }, 600));
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), kind.levelIndex);
    // The event name counts levels from one: index 0 must report restart_event_1, and exactly
    // once.
    EXPECT_EQ(CountEvents("restart_event_" + std::to_string(kind.levelIndex + 1)), 1);

    // Quit writes both records; a second start reads them back.
    Resolve<UI::LeaderBoard::LeaderBoardSaveLoadService>().Data.PlayerScore = 77;
    // The score of 77 was set in memory alone, so finding it after the restart shows that it was
    // written on the way out and read back in.
    Restart();
    ASSERT_TRUE(RunStartUp());
    // Both services are resolved again here, since the restart replaces the shell they were taken
    // from.
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), kind.levelIndex);
    EXPECT_EQ(Resolve<UI::LeaderBoard::LeaderBoardSaveLoadService>().Data.PlayerScore, 77);
    EXPECT_TRUE(log.Has("Read: 77"));
}

// The scene name becomes the test's suffix. GoogleTest needs these suffixes to be unique and made
// of letters, digits or underscores, so two rows cannot share a fight scene, though they may share
// a HUD.
INSTANTIATE_TEST_SUITE_P(EachFightKind, ShellFlowTest,
                         ::testing::Values(FightKind{0, "BossFightScene", "BossFightUI"},
                                           FightKind{1, "AIFightScene", "BossFightUI"},
                                           FightKind{2, "ArenaFightScene", "ArenaFightUI"}),
                         [](const auto& info) { return std::string(info.param.fightScene); });

// `damage` and `health` overwrite the raw stats of the stage's hero, `wins` selects the set of
// checks made at the end, and `name` becomes the test's suffix.
struct DuelCase {
    const char* name;
    /// The hero's stats when the stage starts: what buying the stage's items would give, or nothing.
    int damage;
    int health;
    bool wins;
};

/// Level 1's boss fight played through the HUD's tap area with ordinary taps (while the needle is
/// in the middle half of the gauge): the equipped hero wins, the hero who bought nothing loses.
class BossFightFlowTest : public GameFlowTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(BossFightFlowTest, TheDuelEndsInTheLevelsOutcomeAndItsReward) {
    const DuelCase duel = GetParam();
    std::filesystem::create_directories(dataFolder / "FileData");
    std::ofstream(FileData("Player")) << R"({"LevelIndex": 0})";
    Fresh();
    Start();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return PanelInited("GameEquipment"); }, 240));
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    auto* hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(hero, nullptr);
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    // Written after the stage has started and before its timer runs out, so the fight is built
    // with these numbers. The damage is checked again on the fighter once the fight exists.
    hero->Stats()->DamageStat()->SetRawValue(static_cast<float>(duel.damage));
    hero->Stats()->HealthPointsStat()->SetRawValue(static_cast<float>(duel.health));

    Core::Bootstrap::FightSceneBootstrap* fight = nullptr;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // The lookup waits until the scene has settled, and the pointer is set back to null on
            // polls where it has not. The battle may appear later than its bootstrapper, so both
            // are awaited.
            fight = Settled("BossFightScene")
                        ? FindInScene<Core::Bootstrap::BossFightSceneBootstrapper>("BossFightScene")
                        : nullptr;
            return fight != nullptr && fight->Battle() != nullptr;
        },
        60 * 120));
    auto* hud = FindInScene<UI::Panels::FightUIPanelBase>("BossFightUI");
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->ImpactScale(), nullptr);
    ASSERT_NE(hud->ClickArea(), nullptr);
    // The area is measured once, after the HUD is up, and the tap point is reused for the whole
    // duel. An area of 1000 by 500 at the origin gives (500, 150): centred across, and 30% of the
    // way along y.
    const Engine::Rect area = Engine::RectTransform::Of(hud->ClickArea())->GetScreenRect();
    const Engine::Vector2 tapPoint{area.x + area.width * 0.5f, area.y + area.height * 0.3f};
    EXPECT_EQ(fight->Player()->Stats()->DamageStat()->RawValue(), static_cast<float>(duel.damage));

    // Tap whenever the needle sweeps through the middle half; a tap outside the hero's turn does
    // nothing, so the taps of the enemy's turn are harmless.
    bool pressed = false;
    int taps = 0;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            if (pressed) {
                Engine::Input::Enqueue(Engine::PointerUp{tapPoint});
                pressed = false;
            } else if (hud->ImpactScale()->IsSliding() && std::fabs(hud->ImpactScale()->T()) < 0.5f) {
                // The needle's position is signed with zero in the middle, so 0.5 bounds it on
                // both sides: -0.3 gets a tap, while 0.6 waits for a later poll.
                Engine::Input::Enqueue(Engine::PointerDown{tapPoint});
                pressed = true;
                // Counts presses sent, not blows that landed.
                ++taps;
            }
            // The handler can still be null during the duel, so it is tested before its panel. A
            // non-empty panel name is the sign that the outcome has been shown.
            return fight->FinishHandler() != nullptr && !fight->FinishHandler()->ShownPanel().empty();
        },
        60 * 180));
    EXPECT_TRUE(fight->Battle()->IsFinished());
    EXPECT_GE(taps, 3);
    const auto& record = fight->FinishHandler()->ShownRecord();
    ASSERT_NE(record, nullptr);
    // Compares addresses: the reward record must point at the shell's own wallet, not at another
    // one holding the same amount.
    EXPECT_EQ(record->Wallet, &Resolve<Core::Meta::Wallet>());
    if (duel.wins) {
        // Both fighters are checked in each branch, and so are both events, so a duel that killed
        // both or reported both outcomes would fail either way.
        EXPECT_TRUE(fight->Enemy()->IsDead());
        EXPECT_FALSE(fight->Player()->IsDead());
        EXPECT_EQ(fight->FinishHandler()->ShownPanel(), "AfterLevelReward");
        EXPECT_EQ(record->MoneyCount, 60) << "level 1's win reward";
        EXPECT_EQ(CountEvents("level_completed"), 1);
        EXPECT_EQ(CountEvents("level_failed"), 0);
    } else {
        EXPECT_TRUE(fight->Player()->IsDead());
        EXPECT_FALSE(fight->Enemy()->IsDead());
        EXPECT_EQ(fight->FinishHandler()->ShownPanel(), "AfterLevelRewardLose");
        EXPECT_EQ(record->MoneyCount, 20) << "level 1's loss reward";
        // Checked on a loss alone; the winning branch leaves this field open.
        EXPECT_EQ(record->IDNextCharacter, -1);
        EXPECT_EQ(CountEvents("level_failed"), 1);
        EXPECT_EQ(CountEvents("level_completed"), 0);
    }
    EXPECT_FALSE(log.Has("Not cast boss fighting player!!!"));

    // The outcome stays: nothing more happens while the scene stays.
    runtime->RunFrames(240);
    // The sum must still be 1 after 240 more frames; a repeated event or one of the opposite kind
    // would make it 2.
    EXPECT_EQ(CountEvents("level_completed") + CountEvents("level_failed"), 1);
}

// The winning row doubles the damage, 20 against 10, and raises the health from 100 to 179;
// nothing else differs between the two runs, which tap by the same rule.
INSTANTIATE_TEST_SUITE_P(LevelOne, BossFightFlowTest,
                         ::testing::Values(DuelCase{"EquippedWins", 20, 179, true},
                                           DuelCase{"UnequippedLoses", 10, 100, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Has the same shape as the duel's case, but here the stats alone decide the result, because the
// test sends no input once the arena is up.
struct ArenaCase {
    const char* name;
    int damage;
    int health;
    bool wins;
};

/// Level 3's monster arena: a hero who hits hard enough outlasts every monster, one who cannot
/// falls to the first that touches it. The arena reports no level outcome to analytics.
class ArenaFightFlowTest : public GameFlowTest, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(ArenaFightFlowTest, TheLastMonstersDeathWinsAndTheHerosLoses) {
    const ArenaCase arena = GetParam();
    std::filesystem::create_directories(dataFolder / "FileData");
    std::ofstream(FileData("Player")) << R"({"LevelIndex": 2})";
    Fresh();
    Start();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return PanelInited("GameEquipment"); }, 240));
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    auto* hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(hero, nullptr);
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    hero->Stats()->DamageStat()->SetRawValue(static_cast<float>(arena.damage));
    hero->Stats()->HealthPointsStat()->SetRawValue(static_cast<float>(arena.health));

    Core::Bootstrap::ArenaFightSceneBootstrapper* fight = nullptr;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // Kept as the arena's own type, since the spawner, the HUD state and the shown panel
            // are all read from this bootstrapper and not from a separate finish handler.
            fight = Settled("ArenaFightScene")
                        ? FindInScene<Core::Bootstrap::ArenaFightSceneBootstrapper>("ArenaFightScene")
                        : nullptr;
            return fight != nullptr && fight->IsHudLoaded();
        },
        60 * 120));
    ASSERT_NE(fight->Spawner(), nullptr);
    EXPECT_EQ(fight->Spawner()->DefinedMonsters().size(), 4u) << "three raiders and a berserker";
    // The fight is left to run by itself for up to 5,400 frames, until a result panel has a name.
    ASSERT_TRUE(runtime->RunUntil([&] { return !fight->ShownPanel().empty(); }, 60 * 90));
    const auto& record = fight->ShownRecord();
    ASSERT_NE(record, nullptr);
    if (arena.wins) {
        EXPECT_EQ(fight->ShownPanel(), "AfterLevelReward");
        // A win needs the count of living monsters to be zero, while a loss must leave at least
        // one standing; this ties the panel to what happened in the arena.
        EXPECT_EQ(fight->Spawner()->AliveMonstersCount(), 0);
    } else {
        EXPECT_EQ(fight->ShownPanel(), "AfterLevelRewardLose");
        EXPECT_GT(fight->Spawner()->AliveMonstersCount(), 0);
    }
    // Expected after a win as well as after a loss, unlike in the duel, where just the loss is
    // checked.
    EXPECT_EQ(record->IDNextCharacter, -1);
    EXPECT_EQ(CountEvents("level_completed") + CountEvents("level_failed"), 0);
    // A copy of the name is kept, so the check after 240 more frames compares against the earlier
    // value even if ShownPanel returns a reference.
    const std::string outcome = fight->ShownPanel();
    runtime->RunFrames(240);
    EXPECT_EQ(fight->ShownPanel(), outcome) << "the outcome is final";
}

// The two rows lie far apart, 200 damage and 1000 health against 1 and 1, so small changes in
// monster strength should not flip either result.
INSTANTIATE_TEST_SUITE_P(LevelThree, ArenaFightFlowTest,
                         ::testing::Values(ArenaCase{"StrongHeroWins", 200, 1000, true},
                                           ArenaCase{"FrailHeroLoses", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

/// A save past the last authored level starts in a batch of generated levels.
class GeneratedLevelFlowTest : public GameFlowTest {};

TEST_F(GeneratedLevelFlowTest, ASavePastTheAuthoredLevelsPlaysAGeneratedLevelToItsFight) {
    // The 21st level is generated from the 6th, a boss level, after a cycle holding two bosses.
    constexpr int LevelIndex = 20;
    std::filesystem::create_directories(dataFolder / "FileData");
    // Index 20 is the 21st level, as the save counts from zero.
    std::ofstream(FileData("Player")) << R"({"LevelIndex": )" << LevelIndex << "}";
    Fresh();
    Start();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil(
        [this] { return PanelInited("GameEquipment") && PanelInited("UpgradeMenu"); }, 240));
    auto& levels = Resolve<Core::Levels::GameLevelsManager>();
    // The index must come back as saved, not wrapped into the authored range. It is asserted first
    // because the checks below read the current level.
    ASSERT_EQ(levels.CurrentLevelIndex(), LevelIndex);
    // A cast to a reference throws std::bad_cast if the config is of another type, which ends the
    // test here. The pointer cast below gives null instead and is caught by its assertion.
    const auto& authored = dynamic_cast<const Core::Configs::Levels::SingleLevelConfig&>(
        Resolve<Engine::Assets>().Get<Core::Configs::Levels::GameLevelConfigBase>("Desert1"));
    // Compares addresses, so a level that merely reused the authored config object would fail.
    EXPECT_NE(&levels.CurrentLevel().LevelConfig(), &authored) << "a generated copy, not the authored level";
    const auto* authoredBoss =
        dynamic_cast<const Core::Configs::Modes::BossFightModeConfig*>(authored.FightConfig());
    ASSERT_NE(authoredBoss, nullptr);
    const auto boss = levels.CurrentLevel().GetModeManualStats();
    // Both stats must be strictly above the authored boss's, but the amount of growth is left
    // open, so tuning it does not break this test.
    EXPECT_GT(boss->DamageStat()->RawValue(), static_cast<float>(authoredBoss->BossStats().Damage()));
    EXPECT_GT(boss->HealthPointsStat()->RawValue(),
              static_cast<float>(authoredBoss->BossStats().HealthPoints()));

    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    // No stage pointer is held in this test, so the start is recognised by its analytics event.
    // Demanding exactly 1 also rules out an event sent before the push.
    ASSERT_TRUE(runtime->RunUntil([this] { return CountEvents("level_started") == 1; }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    ASSERT_TRUE(runtime->RunUntil([this] { return Settled("BossFightScene") && PanelInited("BossFightUI"); },
                                  60 * 120));
    auto* enemy = FindInScene<Core::Entities::Enemies::Boss>("BossFightScene");
    ASSERT_NE(enemy, nullptr);
    // Entering the fight must not move the level on; the index is still the saved one.
    EXPECT_EQ(levels.CurrentLevelIndex(), LevelIndex);
}
