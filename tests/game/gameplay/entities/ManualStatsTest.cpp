/*
 * Tests the pair of damage and health stats that a fighter carries: how it is built, copied,
 * changed by operators, saved and handed on through a provider. The thread through the tests is
 * sharing. Operators change the stats in place so that each holder sees the result, while a copy
 * or a read from JSON must end in separate stat objects. Most checks go through Of, which reduces
 * a pair to its two raw values.
 */
#include "game/gameplay/entities/ManualStats.h"

#include "game/gameplay/entities/EntitySharedData.h"
#include "game/gameplay/entities/ShareDataProvider.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Core::Entities;
using Core::Configs::Meta::StatLevelsData;
using Core::Equipment::ManualStatsData;

namespace {

// The defaulted comparison is exact float equality, so the tests use numbers whose results a float
// holds exactly.
struct Values {
    float damage;
    float health;
    bool operator==(const Values&) const = default;
};

// Puts damage first, as ManualStatsData does and unlike the two-number constructor of ManualStats.
Values Of(const ManualStats& stats) {
    return {stats.DamageStat()->RawValue(), stats.HealthPointsStat()->RawValue()};
}

} // namespace

// Two plain numbers mean health and then damage, so (30, 4) is 30 health, while ManualStatsData(7,
// 40) is 7 damage. Swapping the two forms compiles and silently exchanges the stats.
TEST(ManualStatsTest, EachConstructorMakesTheStatsItsFormPromises) {
    const StatLevelsData damageTable{1.0f, 10, 0.0f, 0, 1, 1};
    const StatLevelsData hpTable{5.0f, 20, 0.0f, 0, 1, 1};

    ManualStats fromNumbers(30, 4); // health first
    EXPECT_EQ(Of(fromNumbers), (Values{4.0f, 30.0f}));

    ManualStats fromData(ManualStatsData(7, 40));
    EXPECT_EQ(Of(fromData), (Values{7.0f, 40.0f}));
    // Without a level table the next level costs 0.
    EXPECT_EQ(fromData.DamageStat()->NextLevel().Price, 0);

    ManualStats withTables(ManualStatsData(7, 40), damageTable, hpTable);
    EXPECT_EQ(withTables.DamageStat()->LevelsData(), damageTable);
    EXPECT_EQ(withTables.HealthPointsStat()->LevelsData(), hpTable);

    auto damage = std::make_shared<DamageStat>(3.0f);
    auto health = std::make_shared<HealthPointsStat>(9.0f);
    ManualStats sharing(damage, health);
    // Pointers are compared, not values: this constructor keeps the given stats instead of copying
    // them.
    EXPECT_EQ(sharing.DamageStat(), damage);
    EXPECT_EQ(sharing.HealthPointsStat(), health);
}

// The upgrade takes health from 40 to 45, and it is then lowered to 30. The copy starts afresh
// from that 30: its maximum is 30 and not 45, it has no bought level (index -1), and without a
// table its next level costs 0.
TEST(ManualStatsTest, ACopyHoldsTheRawValuesOnlyAndSharesNothing) {
    ManualStats source(ManualStatsData(7, 40), StatLevelsData{1.0f, 10, 0.0f, 0, 1, 1},
                       StatLevelsData{5.0f, 20, 0.0f, 0, 1, 1});
    source.HealthPointsStat()->UpgradeLevel();
    source.HealthPointsStat()->SetRawValue(30.0f); // below its maximum of 45

    ManualStats copy(source);
    EXPECT_EQ(Of(copy), (Values{7.0f, 30.0f}));
    EXPECT_EQ(copy.HealthPointsStat()->CurrentLevelIndex(), -1);
    EXPECT_EQ(copy.HealthPointsStat()->MaxValue(), 30.0f);
    EXPECT_EQ(copy.HealthPointsStat()->NextLevel().Price, 0);
    copy.DamageStat()->SetRawValue(1.0f);
    EXPECT_EQ(source.DamageStat()->RawValue(), 7.0f);
}

// The values run from (10, 50) to (15, 70), (0, 65), (2, 66), (1, 60), (3, 180) and (6, 360),
// damage first. Taking 20 from 15 stops at 0 and the missing 5 is forgotten, so the next addition
// counts from 0. Six operations with two stats each give the 12 reports checked below, and damage
// is always reported before health.
TEST(ManualStatsTest, OperatorsChangeTheLeftOperandInPlaceDamageFirst) {
    ManualStats stats(ManualStatsData(10, 50));
    std::vector<std::string> order;
    auto d =
        stats.DamageStat()->ValueChanged().Subscribe([&](float, float, float) { order.push_back("damage"); });
    auto h = stats.HealthPointsStat()->ValueChanged().Subscribe(
        [&](float, float, float) { order.push_back("health"); });

    ManualStats& result = (stats += ManualStatsData(5, 20));
    EXPECT_EQ(&result, &stats);
    EXPECT_EQ(Of(stats), (Values{15.0f, 70.0f}));
    stats -= ManualStatsData(20, 5);
    EXPECT_EQ(Of(stats), (Values{0.0f, 65.0f})) << "a stat never goes below 0";
    stats += ManualStats(1, 2);
    EXPECT_EQ(Of(stats), (Values{2.0f, 66.0f}));
    stats -= ManualStats(6, 1);
    EXPECT_EQ(Of(stats), (Values{1.0f, 60.0f}));
    stats *= 3;
    EXPECT_EQ(Of(stats), (Values{3.0f, 180.0f}));
    // Both operands are the same object, so each stat must be read and written just once: 3
    // becomes 6 and 180 becomes 360.
    stats += stats;
    EXPECT_EQ(Of(stats), (Values{6.0f, 360.0f})) << "adding itself doubles both";
    EXPECT_EQ(order.size(), 12u);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i], i % 2 == 0 ? "damage" : "health") << i;
    }
}

// The shared data and the entity hold the same pointer, so one multiplication reaches both.
// Multiplying again for a second holder would apply the factor twice.
TEST(ManualStatsTest, AMultiplicationIsSeenByEveryHolder) {
    auto stats = std::make_shared<ManualStats>(ManualStatsData(4, 25));
    EntitySharedData sharedData(stats);
    std::shared_ptr<ManualStats> entityStats = stats;
    *stats *= 3;
    EXPECT_EQ(Of(*sharedData.Stats()), (Values{12.0f, 75.0f}));
    EXPECT_EQ(Of(*entityStats), (Values{12.0f, 75.0f}));
}

// Fractions are cut off, not rounded, so 9.9 and 9.2 give 9.
TEST(ManualStatsTest, LargestStatIsTheLargerWholeValue) {
    EXPECT_EQ(ManualStats(30, 4).LargestStat(), 30);
    ManualStats stats(ManualStatsData(0, 0));
    stats.DamageStat()->SetRawValue(9.9f);
    stats.HealthPointsStat()->SetRawValue(9.2f);
    EXPECT_EQ(stats.LargestStat(), 9);
}

// The upgrade takes damage from 3 to 3.5 and its index to 0, so the value, the level and the table
// must each survive the trip.
TEST(ManualStatsSaveTest, RoundTripsUnderItsTwoKeysIntoFreshStats) {
    ManualStats stats(ManualStatsData(3, 17), StatLevelsData{0.5f, 30, 0.25f, 10, 2, 1},
                      StatLevelsData{2.0f, 30, 1.0f, 10, 1, 1});
    stats.DamageStat()->UpgradeLevel();
    const Engine::Json::Value json = Engine::Json::ToJson(stats);
    ASSERT_TRUE(json.contains("DamageStat"));
    ASSERT_TRUE(json.contains("HealthPointsStat"));
    EXPECT_EQ(json.size(), 2u);

    ManualStats read;
    // Holding the old stat keeps its address in use, so the new object cannot land on the same
    // address and look unchanged.
    const std::shared_ptr<DamageStat> before = read.DamageStat();
    Engine::Json::FromJson(json, read);
    EXPECT_NE(read.DamageStat(), before) << "a stat is read into a new object, never into a shared one";
    EXPECT_EQ(Of(read), Of(stats));
    EXPECT_EQ(read.DamageStat()->CurrentLevelIndex(), 0);
    EXPECT_EQ(read.DamageStat()->LevelsData(), stats.DamageStat()->LevelsData());
}

// A stat pointer must never be null, whether the null comes from a save or from the constructor,
// because callers dereference it unchecked, as Of does.
TEST(ManualStatsSaveTest, AnAbsentStatBecomesAStatAtZeroInsteadOfNothing) {
    ManualStats read;
    Engine::Json::FromText(R"({"DamageStat": null, "HealthPointsStat": {"_rawValue": 12}})", read);
    ASSERT_NE(read.DamageStat(), nullptr);
    EXPECT_EQ(Of(read), (Values{0.0f, 12.0f}));
    ManualStats fromNothing(nullptr, nullptr);
    EXPECT_EQ(Of(fromNothing), (Values{0.0f, 0.0f}));
}

// A failed read also clears the caller's pointer, which is why data starts out non-null. A
// successful read does not use the record up, and a later set replaces it.
TEST(ShareDataProviderTest, GivesNothingBeforeASetThenTheSameRecordEveryTime) {
    ShareDataProvider<EntitySharedData> provider;
    std::shared_ptr<EntitySharedData> data = std::make_shared<EntitySharedData>(nullptr);
    EXPECT_FALSE(provider.TryGetSharedData(data));
    EXPECT_EQ(data, nullptr);

    auto first = std::make_shared<EntitySharedData>(std::make_shared<ManualStats>(10, 2));
    provider.SetSharedDataFrom(first);
    std::shared_ptr<EntitySharedData> got;
    ASSERT_TRUE(provider.TryGetSharedData(got));
    EXPECT_EQ(got, first);
    ASSERT_TRUE(provider.TryGetSharedData(got));
    EXPECT_EQ(got, first);

    auto second = std::make_shared<EntitySharedData>(std::make_shared<ManualStats>(1, 1));
    provider.SetSharedDataFrom(second);
    ASSERT_TRUE(provider.TryGetSharedData(got));
    EXPECT_EQ(got, second);
}
