/*
 * Checks the levels that follow once the authored road has run out, which repeat its kinds with
 * growing numbers. A calculator turns a level index into counts of earlier generated levels by
 * kind, a biome index and a price. The levels manager then builds a whole batch whose fights,
 * rewards and timers are scaled from those counts. The tests check the counts first, then the
 * finished builders, and last the refusal of a source that is not a single level.
 */
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/ModeBuilders.h"
#include "game/support/LevelRoadTest.h"

#include <stdexcept>

using namespace Core::Configs;
using Engine::Json::Value;
using Orvelle::Testing::LevelRoadTest;

namespace {

class UnlimitLevelsServiceTest : public LevelRoadTest {
protected:
    // Takes an index on the endless road, authored levels included, and not a count of generated
    // ones.
    Core::Levels::LevelsProgressData Data(int index) const {
        return unlimited->Calculator().CalculateLevelData(index);
    }
};

TEST_F(UnlimitLevelsServiceTest, CountsTheEarlierGeneratedLevelsByKind) {
    Build("BABXB", Value::object({{"PreviousPrice", 100}, {"StepBetweenBiomes", 50}, {"StepInBiome", 10}}));
    // Five levels are authored, so index 7 has two generated levels before it, at positions 0 and
    // 1 of the road: one boss and one rival. The level itself is not counted.
    const Core::Levels::LevelsProgressData data = Data(7);
    EXPECT_EQ(data.GeneratedLevelsCount, 2);
    EXPECT_EQ(data.BossesCount, 1);
    EXPECT_EQ(data.AIBossesCount, 1);
    EXPECT_EQ(data.BonusBossesCount, 0);
    EXPECT_EQ(data.CurrentBiome, 0);
    EXPECT_EQ(data.PreviousPrice, 100);
    // The shown number starts from one, so index 7 is level 8.
    EXPECT_EQ(data.CurrentLevel, 8);
    EXPECT_EQ(data.CountLevels, 5);
    EXPECT_EQ(data.ToString(), "boss 1\nai 1\nbonus 0\nlevels 2");
}

TEST_F(UnlimitLevelsServiceTest, CountingByCyclesMatchesWalkingEveryEarlierLevel) {
    const std::string kinds = "BABXBRAB";
    Build(kinds);
    // Seven full passes over the road, so each position is tried with zero to six whole cycles
    // before it.
    for (int index = 8; index < 8 + 8 * 7; ++index) {
        int boss = 0, ai = 0, bonus = 0;
        for (int i = 0; i < index - 8; ++i) {
            // Generated levels start again at the first letter, so the remainder alone gives the
            // kind. The arena letter R adds to none of the three counts.
            const char kind = kinds[static_cast<size_t>(i % 8)];
            boss += kind == 'B';
            ai += kind == 'A';
            bonus += kind == 'X';
        }
        const auto data = Data(index);
        EXPECT_EQ(data.BossesCount, boss) << index;
        EXPECT_EQ(data.AIBossesCount, ai) << index;
        EXPECT_EQ(data.BonusBossesCount, bonus) << index;
    }
    // A huge index is counted at once, without walking a billion levels.
    EXPECT_EQ(Data(1'000'000'000).GeneratedLevelsCount, 1'000'000'000 - 8);
}

TEST_F(UnlimitLevelsServiceTest, TheBiomeIndexKeepsGrowingWithEveryBiomePassed) {
    // A separate set of assets, because this road needs two biomes of five levels each. All of it
    // is written before Load.
    Orvelle::Testing::TestAssets twoBiomes;
    twoBiomes.WriteRoad("BBBBBBBBBB", {5, 5});
    twoBiomes.WriteProgression(Value::object({{"PreviousPrice", 100}, {"StepBetweenBiomes", 50}}));
    twoBiomes.Load();
    Core::Levels::LevelsProgressDataCalculator calculator(
        twoBiomes.Assets().Get<Levels::LevelsData>("Road"),
        twoBiomes.Assets().Get<Levels::LevelsProgressionConfig>("Progression"));
    struct Case {
        int generated;
        int biome;
    };
    // The biome index is the generated count divided by 5, rounded down, and does not wrap after
    // the second biome: 17 / 5 = 3, which makes the price 100 + 3 × 50 = 250.
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{7, 1}, Case{10, 2}, Case{12, 2}, Case{17, 3}}) {
        EXPECT_EQ(calculator.GetBiomeIndex(c.generated), c.biome) << c.generated;
        // The ten authored levels are added here because this call takes a level index, while
        // GetBiomeIndex takes the generated count.
        EXPECT_EQ(calculator.CalculateLevelData(10 + c.generated).PreviousPrice, 100 + 50 * c.biome)
            << c.generated;
    }
}

TEST_F(UnlimitLevelsServiceTest, AGeneratedLevelScalesItsFightRewardAndStageTime) {
    Build("BABXR", Value::object({{"PreviousBossAttack", 100},
                                  {"PreviousBossArmor", 1000},
                                  {"PreviousAIBossAttack", 40},
                                  {"PreviousAIBossArmor", 400},
                                  {"PreviousBonusBossAttack", 20},
                                  {"PreviousBonusBossArmor", 900},
                                  {"PreviousMoneyRewardForLose", 10},
                                  {"PreviousMoneyRewardForWin", 100}}));
    // Index 12: generated 7 = one cycle and two more (boss, AI) before it.
    levels->SetCurrentLevelIndex(12);
    // The batch holds levels 10 to 14, so informers[i] is level 10 + i. Each one is scaled by the
    // generated levels before itself, not by those before the current level.
    const auto& informers = levels->LevelInformers();
    ASSERT_EQ(informers.size(), 5u);

    const auto* boss =
        dynamic_cast<const Modes::BossFightModeConfig*>(informers[2].GameModeBuilder->FightModeConfig());
    ASSERT_NE(boss, nullptr);
    // Level index 12 had 3 earlier generated bosses: 100 × 1.5³ = 337.5, truncated.
    EXPECT_EQ(boss->BossStats().Damage(), 337);
    // Health grows by the same factor as damage: 1000 × 1.5³ = 3375, with nothing to truncate.
    EXPECT_EQ(boss->BossStats().HealthPoints(), 3375);
    EXPECT_EQ(boss->BossTemplate, "BossF2");
    EXPECT_EQ(informers[2].GameModeBuilder->FightModeConfig()->FightModeContext().NameBoss, "F2");

    // Level 11 has six generated levels before it, B A B X R B, and so one rival.
    const auto* ai = dynamic_cast<const Modes::AIBossPlayerFightModeConfig*>(
        informers[1].GameModeBuilder->FightModeConfig());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->AIPlayerStats().Damage(), 50); // 40 × 1.25 (one earlier generated rival)
    EXPECT_EQ(ai->AIPlayerStats().MovementSpeed(), 4.5f);

    // Level 13 has eight generated levels before it, and the bonus level of the first generated
    // pass is the only one among them.
    const auto* bonus =
        dynamic_cast<const Modes::BonusFightModeConfig*>(informers[3].GameModeBuilder->FightModeConfig());
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->BossStats().HealthPoints(), 1800); // 900 × 2 (one earlier generated bonus level)
    EXPECT_EQ(bonus->MoneyForHp(), 3.5f);

    // Stage seconds by kind, kept only where the authored level has a fixed timer (odd levels here).
    EXPECT_EQ(informers[1].GameModeBuilder->PersistentTimerSeconds(), 40);
    EXPECT_TRUE(informers[1].GameModeBuilder->IsPersistentTimer());
    EXPECT_EQ(informers[3].GameModeBuilder->PersistentTimerSeconds(), 60);
    EXPECT_EQ(informers[2].GameModeBuilder->PersistentTimerSeconds(), 50);
    EXPECT_FALSE(informers[2].GameModeBuilder->IsPersistentTimer());
    EXPECT_EQ(informers[4].GameModeBuilder->PersistentTimerSeconds(), 0);

    // Rewards grow with the biome index: index 10 is the second pass through the one biome, so
    // 1.2¹; tickets are never generated.
    EXPECT_EQ(informers[0].GameModeBuilder->CurrencyReward(), (General::CurrencyReward{12, 120, 0}));
}

TEST_F(UnlimitLevelsServiceTest, AGeneratedArenaKeepsItsMonsters) {
    Build("BR");
    // Index 3 on a road of two is the second level of the first generated pass, which is the
    // arena.
    levels->SetCurrentLevelIndex(3);
    ASSERT_EQ(levels->CurrentClampedLevelIndex(), 1);
    // A cast to a reference throws when the type is wrong, so the test fails here without a null
    // check.
    const auto& builder = dynamic_cast<const Core::Levels::ArenaModeBuilder&>(levels->CurrentLevel());
    EXPECT_EQ(builder.FightSceneName(), "ArenaFightScene");
    ASSERT_EQ(builder.ArenaMonstersSpawnerData.Monsters.size(), 1u);
    EXPECT_EQ(builder.ArenaMonstersSpawnerData.Monsters[0].MonsterTemplate, "Imp");
    EXPECT_EQ(builder.ArenaMonstersSpawnerData.Monsters[0].Count, 3);
    EXPECT_EQ(builder.PersistentTimerSeconds(), 0);
}

TEST_F(UnlimitLevelsServiceTest, OnlySingleLevelConfigurationsCanBeGenerated) {
    Build("BB");
    assets.Write(
        "levels", "Multi",
        Value::object({{"type", "MultiLevelConfig"},
                       {"_visualSetting", "Look"},
                       {"_gameLevelContextConfig", "Viking"},
                       {"_subLevels",
                        Value::array({Value::object({{"_fightData", Value::object({{"_fightConfig", "F0"}})},
                                                     {"_timerSeconds", 59.9}})})}}));
    // The configuration was written after Build had loaded the assets, so they are loaded again
    // before it can be found.
    assets.Load();
    // The assets keep ownership. The shared pointer made from it further down has an empty owner,
    // so it deletes nothing when the informer goes.
    const auto& multi = assets.Assets().Get<Levels::GameLevelConfigBase>("Multi");
    // Caught by hand so that the message can be checked as well as the type.
    try {
        (void)unlimited->GenerateLevel(multi, *levels, 5);
        ADD_FAILURE() << "a multi-level configuration was generated from";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Source config is not SingleLevelConfig, need only it");
    }
    // Played as authored, it is its first sub-level with a whole-second fixed timer.
    Core::Levels::LevelInformer informer(
        std::shared_ptr<const Levels::GameLevelConfigBase>(std::shared_ptr<void>(), &multi), *levels);
    // The fraction is cut off and not rounded: 59.9 becomes 59.
    EXPECT_EQ(informer.GameModeBuilder->PersistentTimerSeconds(), 59);
    EXPECT_EQ(informer.GameModeBuilder->FightSceneName(), "BossFightScene");
}

} // namespace
