/*
 * Checks how damage is turned into money and visual coins: money is paid in whole units with the
 * fraction carried to the next hit, while the coins shown are worked out per hit and are at least
 * one. Order therefore matters, and a calculator serves one series of hits.
 */
#include "game/gameplay/money/EjectionMoneyCalculator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Core::Environment::EjectionMoneyCalculator;

namespace {

struct Hit {
    float damage;
    int money;
    int coins;
};

struct CalculatorCase {
    const char* name;
    float visualMoneyByDamage;
    float moneyByDamage;
    std::vector<Hit> hits;
};

class EjectionMoneyCalculatorTest : public ::testing::TestWithParam<CalculatorCase> {};

TEST_P(EjectionMoneyCalculatorTest, EachHitGivesWholeMoneyAndAtLeastOneCoin) {
    const CalculatorCase& c = GetParam();
    EjectionMoneyCalculator calculator(c.visualMoneyByDamage, c.moneyByDamage);
    for (size_t i = 0; i < c.hits.size(); ++i) {
        const EjectionMoneyCalculator::Result result = calculator.Calculate(c.hits[i].damage);
        EXPECT_EQ(result.MoneyCount, c.hits[i].money) << "hit " << i;
        EXPECT_EQ(result.VisualMoneyCount, c.hits[i].coins) << "hit " << i;
        EXPECT_GE(calculator.Remaining(), 0.0f);
        EXPECT_LE(calculator.Remaining(), 1.0f);
    }
}

// FractionsCarryToTheNextHit at 0.3 per point: 0.9 pays 0; 0.9 + 0.9 = 1.8 pays 1 and leaves 0.8;
// then 0.8 + 0.9 = 1.7 pays 1. In the big-hit row 37 gives 92.5 money, paid as 92, and 7.4 coins,
// shown as 7.
INSTANTIATE_TEST_SUITE_P(
    Hits, EjectionMoneyCalculatorTest,
    ::testing::Values(
        CalculatorCase{"TwoPerHealthPoint", 0.2f, 2.0f, {{7, 14, 1}}},
        CalculatorCase{"FractionsCarryToTheNextHit", 0.2f, 0.3f, {{3, 0, 1}, {3, 1, 1}, {3, 1, 1}}},
        // 0.995 carried counts as a whole unit, so even a hit that removed nothing pays it.
        CalculatorCase{"ACarryAboveNinetyNineHundredthsIsAWholeUnit", 0.2f, 0.995f, {{1, 0, 1}, {0, 1, 1}}},
        CalculatorCase{"AHitThatRemovedNothingStillShowsACoin", 0.2f, 2.0f, {{0, 0, 1}}},
        CalculatorCase{"BigHitsShowOneCoinPerFiveHealthPoints", 0.2f, 2.5f, {{100, 250, 20}, {37, 92, 7}}},
        CalculatorCase{"NoMoneyOutsideABonusFightButStillCoins", 0.2f, 0.0f, {{50, 0, 10}}},
        CalculatorCase{
            "AHitBeyondTheIntRangeSaturates", 1.0f, 1.0f, {{3.0e9f, 2147483647, 2147483647}, {1, 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EjectionMoneyCalculatorSeries, ManyHitsAddUpToTheRateTimesTheHealthRemoved) {
    EjectionMoneyCalculator calculator(0.2f, 0.25f);
    int money = 0;
    for (int i = 0; i < 400; ++i) {
        money += calculator.Calculate(1.0f).MoneyCount;
    }
    // 400 hits of 0.25 come to exactly 100, though the first hit alone pays nothing.
    EXPECT_EQ(money, 100);
}

} // namespace
