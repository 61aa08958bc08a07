/*
 * Follows a level made of several fights as it moves from one sub-level to the next. The fixture
 * writes the configuration, loads it together with a road that supplies the three fights, and has
 * the factory make the builder. The tests then move the sub-level index and check the scene, the
 * timer and the platform part that follow from it.
 */
#include "game/shell/levels/ModeBuilders.h"
#include "game/support/LevelRoadTest.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using Engine::Json::Value;

/// A level of three sub-levels: a boss (F0), a rival (F1) and a boss (F2).
class MultiLevelsModeBuilderTest : public Orvelle::Testing::LevelRoadTest {
protected:
    // The base set-up comes first because it prepares the assets and levels used here. The
    // configuration is written before Build, so it can be fetched once the road is built.
    void SetUp() override {
        LevelRoadTest::SetUp();
        Value subLevels = Value::array();
        for (const char* fight : {"F0", "F1", "F2"}) {
            subLevels.push_back(Value::object(
                {{"_fightData", Value::object({{"_fightConfig", fight},
                                               {"_currencyReward", Value::object({{"MoneyRewardForLose", 1},
                                                                                  {"MoneyRewardForWin", 2},
                                                                                  {"RewardTickets", 0}})}})},
                 {"_timerSeconds", 40}}));
        }
        assets.Write("levels", "Multi",
                     Value::object({{"type", "MultiLevelConfig"},
                                    {"EquippingPlatformTemplate", "Platform"},
                                    {"_visualSetting", "Look"},
                                    {"_gameLevelContextConfig", "Viking"},
                                    {"_subLevels", subLevels}}));
        Build("BAB");
        const auto& config = assets.Assets().Get<Core::Configs::Levels::GameLevelConfigBase>("Multi");
        // The assets own the configuration. The empty deleter lets the factory take a shared
        // pointer without deleting it.
        made = Core::Levels::GameModeBuilderFactory(
                   std::shared_ptr<const Core::Configs::Levels::GameLevelConfigBase>(&config,
                                                                                     [](const auto*) {}),
                   *levels)
                   .Create();
        builder = dynamic_cast<Core::Levels::MultiLevelsModeBuilder*>(made.get());
        ASSERT_NE(builder, nullptr);
    }

    // Owns the builder; the raw pointer below is a typed view of the same object and is valid only
    // as long as this one is.
    std::unique_ptr<Core::Levels::GameModeBuilderBase> made;
    Core::Levels::MultiLevelsModeBuilder* builder = nullptr;
};

TEST_F(MultiLevelsModeBuilderTest, TheFirstSubLevelPlaysOnTheFirstPart) {
    EXPECT_EQ(builder->CurrentSubLevelIndex(), 0);
    EXPECT_EQ(builder->CurrentSubPlatformIndex(), 0) << "never the unchosen -1";
    EXPECT_EQ(builder->FightSceneName(), "BossFightScene");
    EXPECT_EQ(builder->PersistentTimerSeconds(), 40);
}

TEST_F(MultiLevelsModeBuilderTest, ARivalSubLevelSharesThePartOfTheSubLevelBeforeIt) {
    struct Case {
        int subLevel;
        int part;
    };
    // The expected part is the index less the number of rivals before it. Sub-level 2 has one
    // rival before it, so 2 - 1 = 1, and index 3, one past the end, gives 3 - 1 = 2. A negative
    // index gives part 0.
    for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
        EXPECT_EQ(builder->CalculateSubPlatformIndex(c.subLevel), c.part) << c.subLevel;
    }
    builder->SetSubLevel(1);
    EXPECT_EQ(builder->FightSceneName(), "AIFightScene");
    EXPECT_EQ(builder->CurrentSubPlatformIndex(), 1);
    builder->SetSubLevel(2);
    EXPECT_EQ(builder->CurrentSubPlatformIndex(), 1);
    builder->SetNextSubLevel();
    EXPECT_EQ(builder->CurrentSubLevelIndex(), 2) << "nothing past the last sub-level";
    // An index far past the end also leaves the last sub-level current.
    builder->SetSubLevel(9);
    EXPECT_EQ(builder->CurrentSubLevelIndex(), 2);
}

} // namespace
