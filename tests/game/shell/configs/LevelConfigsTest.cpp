/*
 * Exercises the level and fight configurations in two ways: loaded from JSON that TestAssets
 * writes, and filled in by UpdateConfig from a source configuration plus an update-data object.
 * Assets must be written before Load is called, and are then fetched by type and name. The
 * UpdateConfig tests share one fixture, whose road supplies the sources and whose two data objects
 * hold stats unlike the defaults, so a copied value can be told from an untouched one. Other tests
 * cover level order, default values and the reward of a bonus stage.
 */
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/LevelsProgressionConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/configs/UpdateData.h"
#include "game/support/TestAssets.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Core::Configs;
using Engine::Json::Value;
using Orvelle::Testing::TestAssets;

namespace {

// Identifies levels by the boss name in their fight, which for WriteRoad's assets equals the
// fight's own name, such as F3. The cast is to a reference, so a level of another kind throws
// std::bad_cast and fails the test instead of being skipped. The fight pointer is not checked, so
// the levels in the list must have a fight configuration.
std::vector<std::string> BossNames(const Levels::LevelsData& list) {
    std::vector<std::string> names;
    for (const Levels::GameLevelConfigBase* level : list.Levels()) {
        const auto& single = dynamic_cast<const Levels::SingleLevelConfig&>(*level);
        names.push_back(single.FightConfig()->FightModeContext().NameBoss);
    }
    return names;
}

TEST(LevelsDataTest, BiomesAreConcatenatedInOrderAndTheLooseListIsUsedOnlyWithoutThem) {
    TestAssets assets;
    // Seven letters make the levels L0 to L6 with the fights F0 to F6, and {3, 4} splits them into
    // a first biome of three and a second of four. The expected names run on from F2 to F3 across
    // that boundary.
    assets.WriteRoad("BABBXBA", {3, 4});
    // L6 is put before L0 so that the check can tell the written order from a sorted one.
    assets.Write("level-lists", "Loose", Value::object({{"_levels", {"L6", "L0"}}}));
    // This list has a biome holding L2 and two loose levels. The biome wins, so F2 is the single
    // name expected, and Validate counts the two loose levels in its message.
    assets.Write(
        "level-lists", "Both",
        Value::object({{"_bioms", Value::array({Value::object({{"Id", "Only"}, {"levels", {"L2"}}})})},
                       {"_levels", {"L6", "L0"}}}));
    assets.Load();
    const auto& road = assets.Assets().Get<Levels::LevelsData>("Road");
    EXPECT_EQ(road.BiomesCount(), 2);
    EXPECT_EQ(BossNames(road), (std::vector<std::string>{"F0", "F1", "F2", "F3", "F4", "F5", "F6"}));
    EXPECT_TRUE(road.Validate().empty());

    const auto& loose = assets.Assets().Get<Levels::LevelsData>("Loose");
    EXPECT_EQ(loose.BiomesCount(), 0);
    EXPECT_EQ(BossNames(loose), (std::vector<std::string>{"F6", "F0"}));

    const auto& both = assets.Assets().Get<Levels::LevelsData>("Both");
    EXPECT_EQ(BossNames(both), (std::vector<std::string>{"F2"}));
    // An ASSERT, because the next line indexes element 0 and must not run on an empty result.
    ASSERT_EQ(both.Validate().size(), 1u);
    EXPECT_EQ(both.Validate()[0], "the level list has biomes, so its 2 levels outside them are not used");
}

TEST(LevelsProgressionConfigTest, UnsetFieldsKeepTheirDefaults) {
    TestAssets assets;
    // One field is written and the other checked fields are left out of the JSON, so their values
    // below come from the configuration's own defaults.
    assets.WriteProgression(Value::object({{"PreviousPrice", 300}}));
    assets.Load();
    const auto& config = assets.Assets().Get<Levels::LevelsProgressionConfig>("Progression");
    EXPECT_EQ(config.PreviousPrice, 300);
    EXPECT_EQ(config.StepBetweenBiomes, 0);
    EXPECT_EQ(config.PreviousBossAttack, 0.0f);
    EXPECT_EQ(config.BossStatsCoefficient, 1.5f);
    EXPECT_EQ(config.AIBossStatsCoefficient, 1.25f);
    EXPECT_EQ(config.BonusBossStatsCoefficient, 2.0f);
    EXPECT_EQ(config.MoneyRewardCoefficient, 1.2f);
    EXPECT_EQ(config.TimeAIPlayerBoss, 40.0f);
    EXPECT_EQ(config.TimeMonsterBoss, 50.0f);
    EXPECT_EQ(config.TimeBonusBoss, 60.0f);
}

/// Configurations of every kind to update from, and the update-data objects.
class UpdateConfigTest : public ::testing::Test {
protected:
    // The four letters give one source of each kind: F0 is a boss, F1 an AI rival, F2 a bonus and
    // F3 an arena. The tests below pick their source by that index, so changing the order of the
    // letters changes what they check.
    void SetUp() override {
        assets.WriteRoad("BAXR");
        assets.Load();
        // Stats that match neither the road's fights nor the defaults, so finding 77 and 880 in a
        // result proves that they came from the data.
        bossData.ManualBossStats = Modes::ManualBossStats(77, 880);
        aiData.AIPlayerStats = Modes::AIPlayerStats(33, 440, 6.5f, 0.25f);
    }
    const Levels::SingleLevelConfig& Level(int i) const {
        return dynamic_cast<const Levels::SingleLevelConfig&>(
            assets.Assets().Get<Levels::GameLevelConfigBase>("L" + std::to_string(i)));
    }
    const Modes::FightModeConfigBase& Fight(int i) const {
        return assets.Assets().Get<Modes::FightModeConfigBase>("F" + std::to_string(i));
    }

    TestAssets assets;
    UpdateDataBossFightModeConfig bossData;
    UpdateDataAIBossPlayerFightModeConfig aiData;
};

TEST_F(UpdateConfigTest, ASingleLevelTakesTheDataAndTheSourcesTimerFlagOnlyFromItsOwnKinds) {
    // Held in a local shared pointer so that the fight outlives the checks and its address can be
    // compared with what the generated level returns.
    auto fight = std::make_shared<Modes::BossFightModeConfig>();
    UpdateDataSingleLevelConfig data;
    data.FightModeConfigBase = fight;
    data.CurrencyReward = {7, 70, 0};
    data.TimePersistence = 44;

    Levels::SingleLevelConfig generated;
    // Two origins are mixed here: the fight, the reward and the 44 seconds come from the data,
    // while the flag that turns the timer on comes from the source level L1.
    generated.UpdateConfig(Level(1), &data);
    EXPECT_EQ(generated.FightConfig(), fight.get());
    EXPECT_EQ(generated.CurrencyReward(), (General::CurrencyReward{7, 70, 0}));
    EXPECT_TRUE(generated.PersistentTimer());
    EXPECT_EQ(generated.PersistentTimerSeconds(), 44);
    // Addresses are compared, not contents: the generated level must refer to the very same visual
    // setting as its source.
    EXPECT_EQ(&generated.VisualSetting(), &Level(1).VisualSetting());
    EXPECT_EQ(generated.EquippingPlatformTemplate(), "Platform");

    // Data of another kind: only the six base fields.
    Levels::SingleLevelConfig baseOnly;
    // Boss fight data is the wrong kind for a level, so the fight stays null, the reward stays at
    // its default and even the source's timer flag is not taken.
    baseOnly.UpdateConfig(Level(1), &bossData);
    EXPECT_EQ(baseOnly.FightConfig(), nullptr);
    EXPECT_EQ(baseOnly.CurrencyReward(), General::CurrencyReward{});
    EXPECT_FALSE(baseOnly.PersistentTimer());
    EXPECT_EQ(&baseOnly.GameLevelContextConfig(), &Level(1).GameLevelContextConfig());
}

TEST_F(UpdateConfigTest, FightKindsCopyWhatTheirKindAllows) {
    // Boss from a boss source: the data's stats, the source's template; the context always.
    Modes::BossFightModeConfig boss;
    boss.UpdateConfig(Fight(0), &bossData);
    EXPECT_EQ(boss.BossStats(), Modes::ManualBossStats(77, 880));
    EXPECT_EQ(boss.BossTemplate, "BossF0");
    EXPECT_EQ(boss.FightModeContext().NameBoss, "F0");

    Modes::BossFightModeConfig bossWithAiData;
    // The source is a boss but the data is for an AI rival. That mismatch leaves out the template
    // as well as the stats, although the template would have come from the source. The context is
    // still copied.
    bossWithAiData.UpdateConfig(Fight(0), &aiData);
    EXPECT_EQ(bossWithAiData.BossStats(), Modes::ManualBossStats());
    EXPECT_EQ(bossWithAiData.BossTemplate, "");
    EXPECT_EQ(bossWithAiData.FightModeContext().NameBoss, "F0");

    // Bonus from a bonus source keeps the source's money per health point; from a plain boss the default.
    Modes::BonusFightModeConfig bonus;
    bonus.UpdateConfig(Fight(2), &bossData);
    EXPECT_EQ(bonus.MoneyForHp(), 3.5f);
    EXPECT_EQ(bonus.BossTemplate, "BonusF2");
    Modes::BonusFightModeConfig bonusFromBoss;
    bonusFromBoss.UpdateConfig(Fight(0), &bossData);
    // F0 has no money per health point to give, so 2.0 is the default, against the 3.5 taken from
    // F2 above. The boss stats are still taken from the data.
    EXPECT_EQ(bonusFromBoss.MoneyForHp(), 2.0f);
    EXPECT_EQ(bonusFromBoss.BossStats(), Modes::ManualBossStats(77, 880));

    Modes::AIBossPlayerFightModeConfig ai;
    ai.UpdateConfig(Fight(1), &aiData);
    EXPECT_EQ(ai.AIPlayerStats().Damage(), 33);
    EXPECT_EQ(ai.AIPlayerStats().HealthPoints(), 440);
    EXPECT_EQ(ai.AIPlayerStats().MovementSpeed(), 6.5f);
    EXPECT_EQ(ai.AIBossPlayerTemplate, "Rival");
    EXPECT_EQ(ai.CountSecondAI(), 1);

    // An arena takes the context alone.
    Modes::ArenaFightModeConfig arena;
    arena.UpdateConfig(Fight(3), &bossData);
    EXPECT_EQ(arena.FightModeContext().NameBoss, "F3");
    EXPECT_TRUE(arena.MonstersSpawnerData().Monsters.empty());
}

TEST(FightStageLevelDataTest, ABonusSubLevelCarriesNoCurrencyReward) {
    TestAssets assets;
    assets.WriteRoad("BX");
    // Both stages below are given this same reward, so the difference in the results can come only
    // from the kind of fight: F0 is a boss and F1, from the letter X, is a bonus.
    const Value reward =
        Value::object({{"MoneyRewardForLose", 3}, {"MoneyRewardForWin", 9}, {"RewardTickets", 1}});
    assets.Write(
        "levels", "Multi",
        Value::object(
            {{"type", "MultiLevelConfig"},
             {"_visualSetting", "Look"},
             {"_gameLevelContextConfig", "Viking"},
             {"_subLevels",
              Value::array({Value::object({{"_fightData", Value::object({{"_fightConfig", "F0"},
                                                                         {"_currencyReward", reward}})},
                                           {"_timerSeconds", 59.9}}),
                            Value::object({{"_fightData", Value::object({{"_fightConfig", "F1"},
                                                                         {"_currencyReward", reward}})},
                                           {"_timerSeconds", 30}})})}}));
    assets.Load();
    const auto& multi = dynamic_cast<const Levels::MultiLevelConfig&>(
        assets.Assets().Get<Levels::GameLevelConfigBase>("Multi"));
    // Local copies of the stage data, on which Validate is called before the reward is read. The
    // boss keeps lose 3, win 9 and 1 ticket, while the bonus ends with an empty reward.
    Levels::FightStageLevelData boss = multi.SubLevels()[0].FightData();
    Levels::FightStageLevelData bonus = multi.SubLevels()[1].FightData();
    boss.Validate();
    bonus.Validate();
    EXPECT_EQ(boss.CurrencyReward(), (General::CurrencyReward{3, 9, 1}));
    EXPECT_EQ(bonus.CurrencyReward(), General::CurrencyReward{});
}

} // namespace
