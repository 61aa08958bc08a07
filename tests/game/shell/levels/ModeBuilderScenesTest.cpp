/*
 * Covers what the mode builders hand to a fight scene, and the arithmetic behind pedestal prices
 * and rewards. The scene tests write a player file with a level index, run the whole start-up, and
 * then read the current level's builder before and after a reload. The calculator tests need no
 * shell and call static functions with plain numbers.
 */
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/ModeBuilders.h"
#include "game/shell/levels/PedestalsPricesAndStatsCalculator.h"
#include "game/support/ShellTest.h"

#include <cstdint>
#include <fstream>

using Core::Levels::PedestalsPricesAndStatsCalculator;
using Orvelle::Testing::ShellTest;

namespace {

class ModeBuilderScenesTest : public ShellTest {
protected:
    // The file has to be on disk before Start, because the start-up takes the level index from it.
    void StartAt(int levelIndex) {
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << R"({"LevelIndex": )" << levelIndex << "}";
        Fresh();
        Start();
        ASSERT_TRUE(RunStartUp());
    }
    Core::Levels::GameLevelsManager& Levels() const { return Resolve<Core::Levels::GameLevelsManager>(); }
    // A scene switch takes time to finish, so the runtime is run until the switcher is idle.
    // Checks made earlier could still see the old scene.
    void Reload() {
        Levels().ReloadThisLevel();
        ASSERT_TRUE(
            runtime->RunUntil([this] { return !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching(); }));
    }
};

TEST_F(ModeBuilderScenesTest, TheArenaShowsItsMonstersTogether) {
    StartAt(2); // 3 raiders (4, 70) and a berserker (8, 120)
    const auto stats = Levels().CurrentLevel().GetModeManualStats();
    // Counts weigh in: damage is 3 × 4 + 8 = 20 and health is 3 × 70 + 120 = 330.
    EXPECT_EQ(stats->DamageStat()->RawValue(), 20.0f);
    EXPECT_EQ(stats->HealthPointsStat()->RawValue(), 330.0f);
}

TEST_F(ModeBuilderScenesTest, EveryAttemptAtABossLevelStartsTheBossAtFullHealth) {
    StartAt(0);
    const auto first = Levels().CurrentLevel().GetModeManualStats();
    EXPECT_EQ(first->HealthPointsStat()->RawValue(), 180.0f);
    // Stands for a fight that was nearly won. If the reload kept these stats, the second attempt
    // would start at 10.
    first->HealthPointsStat()->SetRawValue(10.0f);
    Reload();
    const auto second = Levels().CurrentLevel().GetModeManualStats();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->HealthPointsStat()->RawValue(), 180.0f);
}

TEST_F(ModeBuilderScenesTest, RivalsAreMadeFreshForEachSceneAndWaitForTheStage) {
    StartAt(6); // the desert rival level: a main rival and one more
    auto* level = dynamic_cast<Core::Levels::AIBossPlayerModeBuilder*>(&Levels().CurrentLevel());
    ASSERT_NE(level, nullptr);
    Core::Entities::Enemies::AIBossPlayer* main = level->CreatedAIBossPlayer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(level->SecondAICount(), 1u);
    EXPECT_FALSE(main->MayMove());
    const auto earning = level->AIBossMoneyEarningStat();
    ASSERT_NE(earning, nullptr);
    Reload();
    // The builder is asked again, since the earlier pointer belongs to the scene that was left.
    EXPECT_NE(level->CreatedAIBossPlayer(), nullptr);
    EXPECT_EQ(level->SecondAICount(), 1u) << "the last scene's rivals are not kept";
    EXPECT_EQ(level->AIBossMoneyEarningStat(), earning) << "the earning stays the first attempt's";
}

TEST(PedestalsPricesAndStatsCalculatorTest, PricesGrowByGridNumberAndRewardsRoundToHundreds) {
    struct Case {
        int row, column, columns, previous, step, price;
    };
    // The price is the previous price plus the grid number times the step, counting row by row.
    // Row 2, column 1 of 3 columns is number 7, so 100 + 7 × 10 = 170.
    for (const Case c : {Case{0, 0, 3, 100, 10, 100}, Case{0, 2, 3, 100, 10, 120},
                         Case{2, 1, 3, 100, 10, 170}, Case{1, 0, 4, 50, 25, 150}}) {
        EXPECT_EQ(
            PedestalsPricesAndStatsCalculator::CalculatePrice(c.row, c.column, c.columns, c.previous, c.step),
            c.price)
            << c.row << "," << c.column;
    }
    using Stats = PedestalsPricesAndStatsCalculator::Stats;
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::PlainStats(170), (Stats{170, 340}));
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::RewardStats(170),
              (Stats{400, 600})); // 2 and 3 hundreds, twice
    // Rounding comes before doubling: 149 rounds to 100 and 298 to 300, then both are doubled.
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::RewardStats(149), (Stats{200, 600}));
    // A half rounds up, not to the even hundred.
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::ToNearestHundred(250.0f), 300);
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::CalculateRequirementLevel(2, 17, 15), 17);
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::CalculateRequirementLevel(2, 17, 0), 19)
        << "a count of 0 divides nothing";
    // The grid number alone is above five billion, so the sum must be made in a wider type than
    // int or be checked before it is narrowed.
    EXPECT_EQ(PedestalsPricesAndStatsCalculator::CalculatePrice(1 << 20, 1 << 20, 5000, 1, 1 << 20),
              INT32_MAX)
        << "prices saturate";
}

} // namespace
