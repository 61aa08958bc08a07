/*
 * Checks how the level index chooses between five authored levels and generated batches of five,
 * and how level and fight loads pass through the scene changes. Loading is asynchronous: checks
 * right after a call cover what moves at once, and checks after RunUntilIdle cover the final
 * state. The last test builds the manager without the fixture to show that an empty level list is
 * refused.
 */
#include "engine/storage/BackgroundFileWriter.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/ModeBuilders.h"
#include "game/support/LevelRoadTest.h"

#include <limits>
#include <stdexcept>

using Core::Levels::GameModeBuilderBase;
using Orvelle::Testing::LevelRoadTest;

namespace {

class GameLevelsManagerTest : public LevelRoadTest {
protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        // Five authored levels: boss, AI rival, boss, bonus, boss.
        Build("BABXB");
    }
    // Compares addresses, not contents, so a generated level does not count as authored even if
    // its values match. Here k is the position from 0 to 4.
    [[nodiscard]] bool IsAuthored(const GameModeBuilderBase& level, int k) const {
        return &level.LevelConfig() ==
               &assets.Assets().Get<Core::Configs::Levels::GameLevelConfigBase>("L" + std::to_string(k));
    }
};

TEST_F(GameLevelsManagerTest, TheIndexPicksTheAuthoredLevelOrTheGeneratedBatchHoldingIt) {
    EXPECT_FALSE(levels->WasInit());
    // Until an index is set there is no level to return, and asking for one throws.
    EXPECT_THROW((void)levels->CurrentLevel(), std::logic_error);

    levels->SetCurrentLevelIndex(4);
    EXPECT_EQ(levels->CurrentClampedLevelIndex(), 4);
    EXPECT_TRUE(IsAuthored(levels->CurrentLevel(), 4));
    EXPECT_EQ(ListLevels(), (std::vector<int>{1, 2, 3, 4, 5}));

    struct Step {
        int index;
        int clamped;
        bool newBatch;
        std::vector<int> list;
    };
    // The clamped index is index % 5, and the list shows level numbers, which are one higher than
    // the index. Index 5 therefore opens the batch 6 to 10 at position 0, and a new batch comes
    // only when the position returns to 0.
    const Step steps[] = {
        {5, 0, true, {6, 7, 8, 9, 10}},  {6, 1, false, {6, 7, 8, 9, 10}}, {7, 2, false, {6, 7, 8, 9, 10}},
        {8, 3, false, {6, 7, 8, 9, 10}}, {9, 4, false, {6, 7, 8, 9, 10}}, {10, 0, true, {11, 12, 13, 14, 15}},
    };
    for (const Step& step : steps) {
        // The address of the first builder identifies the batch. It is only compared after the
        // load, never followed, since the old batch may be gone by then.
        const GameModeBuilderBase* before = &*levels->LevelInformers()[0].GameModeBuilder;
        levels->LoadNextLevel();
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(levels->CurrentLevelIndex(), step.index);
        EXPECT_EQ(levels->CurrentClampedLevelIndex(), step.clamped) << step.index;
        EXPECT_EQ(&*levels->LevelInformers()[0].GameModeBuilder != before, step.newBatch) << step.index;
        EXPECT_EQ(ListLevels(), step.list) << step.index;
        EXPECT_FALSE(IsAuthored(levels->CurrentLevel(), step.clamped)) << step.index;
    }
    // A generated level keeps its authored level's kind of fight.
    EXPECT_EQ(levels->LevelInformers()[1].GameModeBuilder->FightSceneName(), "AIFightScene");
    // Position 3 comes from the bonus level, which is fought in the boss scene.
    EXPECT_EQ(levels->LevelInformers()[3].GameModeBuilder->FightSceneName(), "BossFightScene");
}

TEST_F(GameLevelsManagerTest, AStartPastTheAuthoredLevelsBuildsItsBatchAtOnce) {
    Core::Save::PlayerSaveData record;
    record.LevelIndex = 12;
    levels->ReadSave(record);
    // 12 % 5 is 2, in the batch of indices 10 to 14. That batch is ready without a frame having
    // run.
    EXPECT_EQ(levels->CurrentClampedLevelIndex(), 2);
    EXPECT_EQ(ListLevels(), (std::vector<int>{11, 12, 13, 14, 15}));

    Core::Save::PlayerSaveData saved;
    levels->WriteSave(saved);
    // The save gets the full index, not the clamped one, or a restart would fall back to the
    // authored levels.
    EXPECT_EQ(saved.LevelIndex, 12);
}

TEST_F(GameLevelsManagerTest, ABadSavedIndexIsBroughtIntoRangeWithAWarning) {
    struct Case {
        int saved;
        int index;
    };
    const Case cases[] = {{-3, 0},
                          {std::numeric_limits<int>::min(), 0},
                          {std::numeric_limits<int>::max(), Core::Levels::GameLevelsManager::MaxLevelIndex}};
    for (const Case& c : cases) {
        Build("BABXB");
        // Cleared after Build and before ReadSave, so the warning found below belongs to this
        // case's index.
        log.Clear();
        Core::Save::PlayerSaveData record;
        record.LevelIndex = c.saved;
        levels->ReadSave(record);
        EXPECT_EQ(levels->CurrentLevelIndex(), c.index) << c.saved;
        EXPECT_EQ(levels->CurrentClampedLevelIndex(), c.index % 5) << c.saved;
        EXPECT_TRUE(log.Contains("is out of range", Engine::LogType::Warning)) << c.saved;
        (void)levels->CurrentLevel().FightSceneName();
    }
}

TEST_F(GameLevelsManagerTest, ReloadingKeepsTheBatchAndReportsTheLevelAfterTheFadeIn) {
    levels->SetCurrentLevelIndex(7);
    const GameModeBuilderBase* batch = &*levels->LevelInformers()[0].GameModeBuilder;
    std::vector<int> changed;
    bool completed = false;
    // The handler checks the order from inside the event: the caller's completion has run and the
    // curtain is fully open again.
    Engine::Subscription sub = levels->LevelChanged.Subscribe([&](int index) {
        changed.push_back(index);
        EXPECT_TRUE(completed) << "LevelChanged comes after the caller's completion";
        EXPECT_EQ(CurtainAlpha(), 0.0f);
    });
    levels->ReloadThisLevel({}, [&] { completed = true; });
    // Nothing may be reported during the call itself; the event waits for the reload.
    EXPECT_TRUE(changed.empty());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(changed, std::vector<int>{7});
    EXPECT_EQ(&*levels->LevelInformers()[0].GameModeBuilder, batch);
    EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), "EquipmentStageScene");
}

TEST_F(GameLevelsManagerTest, LoadingALevelFirstMovesTheProgressAndOpensTheHeroesItReaches) {
    // The second hero needs level 3, so it is locked at index 2 and should open with the next
    // level.
    Build("BABXB", Engine::Json::Value::object(), {0, 3});
    levels->SetCurrentLevelIndex(2);
    heroes->Init();
    ASSERT_FALSE(heroes->CharacterInformationContainers()[1].IsOpen);
    levels->LoadNextLevel();
    // Both follow the new index before the curtain has even started to close.
    EXPECT_EQ(CurtainAlpha(), 0.0f);
    EXPECT_TRUE(heroes->CharacterInformationContainers()[1].IsOpen);
    EXPECT_EQ(progress->StartProgressData().ID, 3);
    EXPECT_EQ(progress->EndProgressData().ID, 3);
    ASSERT_TRUE(RunUntilIdle());
    // Lets any hero file still with the background writer land before the fixture is torn down.
    Engine::BackgroundFileWriter::WaitUntilIdle();
}

TEST_F(GameLevelsManagerTest, LoadFightLaunchesBeforeTheFightSceneLoadsAndReportsNoLevel) {
    struct Case {
        int index;
        std::string scene;
    };
    // The third case uses the boss scene again after the AI scene, so its "no" also shows that the
    // first case's scene did not stay loaded.
    for (const Case& c : {Case{0, "BossFightScene"}, Case{1, "AIFightScene"}, Case{3, "BossFightScene"}}) {
        levels->SetCurrentLevelIndex(c.index);
        int changed = 0;
        std::vector<std::string> order;
        Engine::Subscription onLevel = levels->LevelChanged.Subscribe([&](int) { ++changed; });
        Engine::Subscription onFight = levels->FightLaunched.Subscribe([&] {
            order.push_back(std::string("launched, fight scene loaded: ") +
                            (Engine::SceneManager::Get().GetSceneByName(c.scene) ? "yes" : "no"));
        });
        levels->LoadFight([&] { order.push_back("curtain closed"); }, [&] { order.push_back("complete"); });
        ASSERT_TRUE(RunUntilIdle());
        // FightLaunched comes between the closed curtain and the loading of the scene, so its
        // subscribers cannot rely on objects from the fight scene.
        EXPECT_EQ(order, (std::vector<std::string>{"curtain closed", "launched, fight scene loaded: no",
                                                   "complete"}));
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), c.scene);
    }
}

TEST_F(GameLevelsManagerTest, TheSwitcherFindsTheCurrentLevelsFightScene) {
    levels->SetCurrentLevelIndex(6); // generated from the AI-rival level
    switcher->SwitchToFightModeScene();
    ASSERT_TRUE(RunUntilIdle());
    // 6 % 5 is 1, the position of the AI rival.
    EXPECT_EQ(Core::Scenes::SceneLoader::NameActiveScene(), "AIFightScene");
}

TEST_F(GameLevelsManagerTest, DebugJumpsNeverGoBelowZeroAndLandOnTheRightBatch) {
    levels->SetCurrentLevelIndex(0);
    levels->LoadPreviousLevelDebug();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(levels->CurrentLevelIndex(), 0);

    // This call takes an index counted from 0, while LoadSetLevelDebug takes a level number
    // counted from 1.
    levels->LoadLevelByIndexDebug(7);
    ASSERT_TRUE(RunUntilIdle());
    levels->LoadSetLevelDebug(14); // level 14, index 13: the batch of 10 to 14
    ASSERT_TRUE(RunUntilIdle());
    // 13 % 5 is 3. The jump goes straight from the batch of 5 to 9 into the next one.
    EXPECT_EQ(levels->CurrentClampedLevelIndex(), 3);
    EXPECT_EQ(ListLevels(), (std::vector<int>{11, 12, 13, 14, 15}));

    levels->LoadSetLevelDebug(2); // back among the authored levels
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(IsAuthored(levels->CurrentLevel(), 1));
    levels->LoadLevelByIndexDebug(-4);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(levels->CurrentLevelIndex(), 0);
    // Subtracting 1 from the smallest int would overflow, so the number has to be bounded before
    // it is turned into an index.
    levels->LoadSetLevelDebug(std::numeric_limits<int>::min());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(levels->CurrentLevelIndex(), 0);
}

TEST(GameLevelsManagerEmptyTest, AnEmptyLevelListIsAConfigurationError) {
    Orvelle::Testing::TestAssets assets;
    assets.Write("level-lists", "Road",
                 Engine::Json::Value::object({{"_bioms", Engine::Json::Value::array()}}));
    assets.Load();
    Core::Levels::GameProgressService progress;
    Engine::Runtime runtime;
    Engine::GameObject* object = Engine::GameObject::Create("Switcher");
    auto* switcher = object->AddComponent<Core::Scenes::ScenesSwitcher>();
    // The empty list loads without complaint; it is the manager's constructor that rejects it,
    // before any index is set.
    EXPECT_THROW(Core::Levels::GameLevelsManager(
                     assets.Assets().Get<Core::Configs::Levels::LevelsData>("Road"), *switcher, progress),
                 std::invalid_argument);
}

} // namespace
