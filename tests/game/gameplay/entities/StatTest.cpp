/*
 * Tests a single stat: the clamped raw value, the levels that can be bought from a table and the
 * saved form. Each upgrade adds the value of the next level to the raw value and moves an index
 * that starts at -1, where nothing is bought. Level values and prices are worked out from six
 * table numbers. Many tests listen to the stat's events, since the numbers sent and their order
 * are part of what other code relies on.
 */
#include "game/gameplay/entities/Stat.h"

#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/HealthPointsStat.h"
#include "game/gameplay/entities/UpgradableStat.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Core::Entities;
using Core::Configs::Meta::StatLevel;
using Core::Configs::Meta::StatLevelsData;

namespace {

struct Change {
    float value;
    float delta;
    float max;
    bool operator==(const Change&) const = default;
};

/// Records every ValueChanged of a stat.
struct ChangeLog {
    // The lambda captures this, so a log must not be copied or moved. It has to be created before
    // the change it should see.
    explicit ChangeLog(Stat& stat)
        : subscription(stat.ValueChanged().Subscribe([this](float value, float delta, float max) {
              changes.push_back({value, delta, max});
          })) {}
    // Declared before the subscription, so the list is ready before the first report can arrive
    // and outlives the subscription.
    std::vector<Change> changes;
    Engine::Subscription subscription;
};

// Gives names to six plain numbers in a fixed order. The two steps say how many levels pass
// between increases of the value and of the price.
StatLevelsData Table(float startValue, int startPrice, float increaseValue, int increasePrice, int valueStep,
                     int priceStep) {
    return {startValue, startPrice, increaseValue, increasePrice, valueStep, priceStep};
}

} // namespace

// Each report carries the new value, the change and the maximum. The change is measured after the
// clamp: from 5 down to -4 it is -5, not -9. The maximum rises with the value but does not fall
// with it.
TEST(StatTest, SetterClampsAtZeroGrowsTheMaximumAndReportsEveryChange) {
    struct Case {
        const char* name;
        float start;
        float assigned;
        float expectedValue;
        std::vector<Change> expected;
    };
    // In the infinity case the change equals the largest float, because taking 3 from a number
    // that big is lost in rounding.
    const Case cases[] = {
        {"a rise", 5.0f, 8.0f, 8.0f, {{8.0f, 3.0f, 8.0f}}},
        {"a fall keeps the maximum", 5.0f, 2.0f, 2.0f, {{2.0f, -3.0f, 5.0f}}},
        {"the same value reports nothing", 5.0f, 5.0f, 5.0f, {}},
        {"below zero stops at zero", 5.0f, -4.0f, 0.0f, {{0.0f, -5.0f, 5.0f}}},
        // The equality test comes before the clamp.
        {"negative at zero still reports", 0.0f, -1.0f, 0.0f, {{0.0f, 0.0f, 0.0f}}},
        {"NaN counts as zero", 3.0f, std::nanf(""), 0.0f, {{0.0f, -3.0f, 3.0f}}},
        // A save cannot hold infinity, so an overflowing sum stops at the largest float.
        {"infinity saturates",
         3.0f,
         std::numeric_limits<float>::infinity(),
         std::numeric_limits<float>::max(),
         {{std::numeric_limits<float>::max(), std::numeric_limits<float>::max() - 3.0f,
           std::numeric_limits<float>::max()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stat stat(c.start);
        ChangeLog log(stat);
        stat.SetRawValue(c.assigned);
        EXPECT_EQ(stat.RawValue(), c.expectedValue);
        EXPECT_EQ(log.changes, c.expected);
    }
}

// The maximum stays at 10.6 when the value drops to 0.99. A value of 3e10 does not fit an int, and
// casting it directly would be undefined, so the whole value stops at the largest int.
TEST(StatTest, MaxValueStartsAtTheGivenValueAndIntValueTruncatesTowardZero) {
    Stat stat(10.6f);
    EXPECT_EQ(stat.MaxValue(), 10.6f);
    EXPECT_EQ(stat.IntValue(), 10);
    stat.SetRawValue(0.99f);
    EXPECT_EQ(stat.IntValue(), 0);
    EXPECT_EQ(stat.MaxValue(), 10.6f);
    stat.SetRawValue(3e10f);
    EXPECT_EQ(stat.IntValue(), std::numeric_limits<int>::max());
}

// The number of increases is the level divided by the step, rounded down. Level 3 with a value
// step of 2 has one increase, 1 + 0.5 = 1.5, and with a price step of 1 it has three, 100 + 150 =
// 250. A negative level counts as level 0.
TEST(UpgradableStatTest, GetLevelRaisesPriceAndValueAtTheirSteps) {
    UpgradableStat stat(0.0f, Table(1.0f, 100, 0.5f, 50, 2, 1));
    struct Case {
        int level;
        StatLevel expected;
    };
    const Case cases[] = {
        {-3, {1.0f, 100}}, {0, {1.0f, 100}}, {1, {1.0f, 150}}, {2, {1.5f, 200}},
        {3, {1.5f, 250}},  {4, {2.0f, 300}}, {9, {3.0f, 550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(stat.GetLevel(c.level), c.expected);
    }
}

// A step of 0 cannot be divided by, so it means that the number never grows. Without a table each
// level is zero, whatever value the stat itself holds.
TEST(UpgradableStatTest, AStepOfZeroNeverAddsAndNoTableGivesZeroLevels) {
    UpgradableStat zeroSteps(0.0f, Table(2.0f, 10, 1.0f, 5, 0, 0));
    EXPECT_EQ(zeroSteps.GetLevel(5), (StatLevel{2.0f, 10}));
    UpgradableStat noTable(7.0f);
    EXPECT_EQ(noTable.GetLevel(0), (StatLevel{0.0f, 0}));
    EXPECT_EQ(noTable.GetLevel(12), (StatLevel{0.0f, 0}));
}

// The true price would be 2 billion plus 3 billion, far beyond an int. A wrapped sum could turn
// negative and make the level look free.
TEST(UpgradableStatTest, PriceSumsSaturateInsteadOfOverflowing) {
    UpgradableStat stat(0.0f, Table(0.0f, 2'000'000'000, 0.0f, 1'000'000'000, 1, 1));
    EXPECT_EQ(stat.GetLevel(3).Price, std::numeric_limits<int>::max());
}

// The first upgrade adds level 0 (2) to 4 and the second adds level 1 (3) to 6. The value is
// reported while the index is still the old one, so a listener to ValueChanged that reads the
// index sees the level before the purchase. LevelUpgraded is the event that comes with the new
// index.
TEST(UpgradableStatTest, UpgradeReportsTheValueUnderTheOldIndexThenTheLevel) {
    DamageStat stat(4.0f, Table(2.0f, 50, 1.0f, 10, 1, 1));
    EXPECT_EQ(stat.NextLevel(), stat.GetLevel(0));
    std::vector<std::string> calls;
    auto changed = stat.ValueChanged().Subscribe([&](float value, float delta, float) {
        calls.push_back("changed " + std::to_string(static_cast<int>(value)) + " +" +
                        std::to_string(static_cast<int>(delta)) + " at " +
                        std::to_string(stat.CurrentLevelIndex()));
    });
    auto upgraded = stat.LevelUpgraded().Subscribe([&](UpgradableStat& which) {
        EXPECT_EQ(&which, &stat);
        calls.push_back("upgraded at " + std::to_string(which.CurrentLevelIndex()));
    });
    stat.UpgradeLevel();
    stat.UpgradeLevel();
    EXPECT_EQ(calls, (std::vector<std::string>{"changed 6 +2 at -1", "upgraded at 0", "changed 9 +3 at 0",
                                               "upgraded at 1"}));
    EXPECT_EQ(stat.RawValue(), 9.0f);
    // Upgrades leave the start value alone; only the raw value grows.
    EXPECT_EQ(stat.StartRawValue(), 4.0f);
}

// The sum starts from the argument, not from the stat's own value.
TEST(UpgradableStatTest, RawValueFromStartValueAddsEveryBoughtLevelInOrder) {
    // A stored damage stat bought to index 2 with start 3, increase 5, step 1: 3 + 8 + 13.
    UpgradableStat stat(0.0f, Table(3.0f, 0, 5.0f, 0, 1, 1));
    // With the index at -1 no level is added, so the argument comes back unchanged.
    EXPECT_EQ(stat.CalculateRawValueFromStartValue(10.0f), 10.0f);
    for (int i = 0; i < 3; ++i) {
        stat.UpgradeLevel();
    }
    EXPECT_EQ(stat.CalculateRawValueFromStartValue(10.0f), 10.0f + 3.0f + 8.0f + 13.0f);
}

// Float addition rounds at each step, so a shortcut that multiplies equal levels could end in
// different bits. With a step of 3 the level value rises at each third level, and 40 upgrades
// leave the index at 39.
TEST(UpgradableStatTest, RawValueFromStartValueMatchesSummingEachLevelBitForBit) {
    // Increments that are not exact in binary: the sum must be the same float additions as adding
    // GetLevel of every level in turn.
    UpgradableStat stat(0.0f, Table(0.1f, 0, 0.07f, 0, 3, 1));
    for (int i = 0; i < 40; ++i) {
        stat.UpgradeLevel();
    }
    float expected = 1.3f;
    for (int level = 0; level <= stat.CurrentLevelIndex(); ++level) {
        expected += stat.GetLevel(level).Value;
    }
    EXPECT_EQ(stat.CalculateRawValueFromStartValue(1.3f), expected);
    // The upgrades themselves made the same additions from 0.
    EXPECT_EQ(stat.CalculateRawValueFromStartValue(0.0f), stat.RawValue());
}

// The first upgrade makes 5 into 6, and the new table clears the index but keeps the 6. The next
// purchase is therefore level 0 of the new table, 6 + 4 = 10, and Reset keeps that 10 too. Value
// gained from earlier levels is not taken back.
TEST(UpgradableStatTest, NewTableOrResetClearsTheLevelsButKeepsTheValue) {
    UpgradableStat stat(5.0f, Table(1.0f, 10, 0.0f, 0, 1, 1));
    stat.UpgradeLevel();
    stat.SetLevelsData(Table(4.0f, 99, 0.0f, 0, 1, 1));
    EXPECT_EQ(stat.CurrentLevelIndex(), -1);
    EXPECT_EQ(stat.RawValue(), 6.0f);
    EXPECT_EQ(stat.NextLevel(), (StatLevel{4.0f, 99}));
    stat.UpgradeLevel();
    stat.Reset();
    EXPECT_EQ(stat.CurrentLevelIndex(), -1);
    EXPECT_EQ(stat.RawValue(), 10.0f);
}

TEST(UpgradableStatSaveTest, KeepsExactlyItsFourMembersAndRoundTripsFloatsExactly) {
    // These decimals have no exact binary form, so they come back equal only if enough digits are
    // written.
    HealthPointsStat stat(0.1f, Table(0.3f, 7, 1e-7f, 3, 2, 1));
    stat.UpgradeLevel();
    const Engine::Json::Value json = Engine::Json::ToJson(stat);
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) {
        keys.push_back(it.key());
    }
    // The list is compared in order, so adding, renaming or moving a saved member fails here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"_levelsData", "_currentLevelIndex", "_startRawValue", "_rawValue"}));

    HealthPointsStat read;
    // Attached before the read, so a report raised during reading would be caught.
    ChangeLog log(read);
    Engine::Json::FromText(Engine::Json::ToText(stat), read);
    EXPECT_TRUE(log.changes.empty()) << "reading a stat raises no change";
    EXPECT_EQ(read.RawValue(), stat.RawValue());
    EXPECT_EQ(read.StartRawValue(), 0.1f);
    EXPECT_EQ(read.CurrentLevelIndex(), 0);
    EXPECT_EQ(read.LevelsData(), stat.LevelsData());
    // The maximum is not stored; it starts again at the value read, so a bar over it is never 0/0.
    EXPECT_EQ(read.MaxValue(), read.RawValue());
}

// A stored index is held between -1 and MaxLevelIndex, and a negative raw value becomes 0, so a
// damaged save loads as a usable stat.
TEST(UpgradableStatSaveTest, OutOfRangeStoredValuesAreBroughtIntoRange) {
    struct Case {
        const char* json;
        int index;
        float raw;
    };
    const Case cases[] = {
        {R"({"_currentLevelIndex": -7, "_rawValue": 3})", -1, 3.0f},
        {R"({"_currentLevelIndex": 2147483647, "_rawValue": -2})", UpgradableStat::MaxLevelIndex, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh stat for each case keeps values of the case before out of members the JSON
        // leaves out.
        DamageStat stat;
        Engine::Json::FromText(c.json, stat);
        EXPECT_EQ(stat.CurrentLevelIndex(), c.index);
        EXPECT_EQ(stat.RawValue(), c.raw);
    }
}

// The path joins the outer and inner member names with a dot, so the message leads to the exact
// field.
TEST(UpgradableStatSaveTest, ABadValueIsAnErrorNamingTheField) {
    DamageStat stat(2.0f);
    try {
        Engine::Json::FromText(R"({"_levelsData": {"StartPrice": "cheap"}})", stat);
        // Reached only when the read does not throw, which would otherwise pass unnoticed.
        FAIL() << "expected a JsonError";
    } catch (const Engine::Json::JsonError& error) {
        EXPECT_EQ(error.Path(), "_levelsData.StartPrice");
    }
}
