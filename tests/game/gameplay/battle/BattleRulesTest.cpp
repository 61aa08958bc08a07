/*
 * Checks the arithmetic of a duel through static functions called with plain numbers, so no
 * fighter, battle object or engine is set up. Tables of cases cover the hero's hit and the
 * extra-hit offer, while the boss's hit and the bonus reward are checked directly. Rounding
 * differs between them: the hero's extra goes half to even, but the boss's damage and the reward
 * drop their fraction.
 */
#include "game/gameplay/battle/Battle.h"
#include "game/gameplay/battle/BattleFinishHandlers.h"
#include "game/gameplay/battle/BattleStates.h"

#include <gtest/gtest.h>

using namespace Core::Battles;

namespace {

struct HeroHitCase {
    float damageStat;
    float multiplier;
    int extra;
    int healthLost;
};

/// The hero's hit: the whole damage plus the gauge's extra, rounded half to even.
class HeroHitTest : public ::testing::TestWithParam<HeroHitCase> {};

TEST_P(HeroHitTest, TheEnemyLosesTheWholeDamagePlusTheRoundedExtra) {
    const HeroHitCase c = GetParam();
    // The stat loses its fraction before the multiplier applies: 9.9 becomes 9, and 9 * 0.5 = 4.5
    // rounds to 4. With the fraction kept, 4.95 would round to 5.
    const int damage = static_cast<int>(c.damageStat);
    EXPECT_EQ(PlayerMoveState::ExtraDamage(damage, c.multiplier), c.extra);
    EXPECT_EQ(damage + PlayerMoveState::ExtraDamage(damage, c.multiplier), c.healthLost);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, HeroHitTest,
                         ::testing::Values(HeroHitCase{5, 1.5f, 2, 7}, HeroHitCase{7, 1.5f, 4, 11},
                                           HeroHitCase{9, 1.5f, 4, 13}, HeroHitCase{9.9f, 1.5f, 4, 13},
                                           HeroHitCase{10, 1.0f, 0, 10}, HeroHitCase{10, 2.0f, 10, 20},
                                           HeroHitCase{20, 1.8f, 16, 36}));

TEST(BossHitTest, TheFactorTimesTheWholeDamageIsTruncated) {
    // 7 * 1.99 = 13.93 gives 13, not 14.
    EXPECT_EQ(BossMoveState::Damage(7, 1.99f), 13);
    EXPECT_EQ(BossMoveState::Damage(7, 1.0f), 7);
    EXPECT_EQ(BossMoveState::Damage(14, 2.0f), 28);
}

struct OfferCase {
    const char* name;
    bool watched;
    float enemyHealth;
    float heroDamage;
    int levelIndex;
    bool bonus;
    bool offered;
};

// An offer needs three things: none made before, a level index above 0, and enemy health within
// the hero's damage times the best multiplier, here 10 * 2 = 20 inclusive. A bonus fight is
// excused from the last two, as the case with 400 health at index 0 shows.
class ExtraHitOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ExtraHitOfferTest, IsMadeOnlyWhereTheRulesAllow) {
    const OfferCase c = GetParam();
    EXPECT_EQ(Battle::CanOfferExtraHit(c.watched, c.enemyHealth, c.heroDamage, 2.0f, c.levelIndex, c.bonus),
              c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraHitOfferTest,
    ::testing::Values(OfferCase{"NeverOnLevelOneOfABossFight", false, 5, 10, 0, false, false},
                      OfferCase{"CloseToWinFromLevelTwo", false, 19, 10, 1, false, true},
                      OfferCase{"HealthEqualToTheBestHitQualifies", false, 20, 10, 1, false, true},
                      OfferCase{"TooFarFromWinning", false, 20.5f, 10, 1, false, false},
                      OfferCase{"ABonusFightEvenOnLevelOne", false, 400, 10, 0, true, true},
                      OfferCase{"AtMostOnce", true, 5, 10, 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BonusRewardTest, PaysTheHealthTakenOffTheBossWinOrLoss) {
    // The health taken off is multiplied by the rate: (100 - 37.5) * 2 = 125, and 10 * 0.35 = 3.5
    // pays 3.
    EXPECT_EQ(BonusBattleFinishHandler::CalculateReward(100.0f, 37.5f, 2.0f), 125);
    EXPECT_EQ(BonusBattleFinishHandler::CalculateReward(400.0f, 400.0f, 2.0f), 0);
    EXPECT_EQ(BonusBattleFinishHandler::CalculateReward(10.0f, 0.0f, 0.35f), 3);
}

} // namespace
