/*
 * Checks weighted selection, where pairs lie end to end in list order and a number picks the pair
 * whose range holds it. ValueAt takes that number directly, which lets the borders be tested
 * exactly, while GetValue draws it at random and is tested by frequency. The last test reads the
 * same structure from JSON.
 */
#include "game/shell/tools/PercentValuesMap.h"

#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "game/shell/tools/KeyValuePair.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

using Tools::PercentValuePair;
using Tools::PercentValuesMap;

TEST(PercentValuesMapTest, ADrawGoesToTheFirstPairWhoseClosedRangeHoldsIt) {
    const PercentValuesMap<std::string> common({{30.0f, "low"}, {70.0f, "high"}});
    const PercentValuesMap<std::string> zeroFirst({{0.0f, "never"}, {50.0f, "always"}});
    const PercentValuesMap<std::string> zeroBetween({{10.0f, "a"}, {0.0f, "skipped"}, {10.0f, "b"}});
    struct Case {
        const PercentValuesMap<std::string>* map;
        float draw;
        const char* expected;
    };
    // Both ends of a range belong to it and the earlier pair wins a shared border, so 30 gives
    // "low" and 30.001 gives "high". A zero weight covers a single point: placed first it still
    // answers a draw of exactly 0, but between two others its point, 10, already belongs to "a".
    const Case cases[] = {
        {&common, 0.0f, "low"},     {&common, 30.0f, "low"},     {&common, 30.001f, "high"},
        {&common, 100.0f, "high"},  {&zeroFirst, 0.0f, "never"}, {&zeroFirst, 0.0001f, "always"},
        {&zeroBetween, 10.0f, "a"}, {&zeroBetween, 10.5f, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " at " + std::to_string(c.draw));
        EXPECT_EQ(c.map->ValueAt(c.draw), c.expected);
    }
}

TEST(PercentValuesMapTest, WithoutPairsTheDefaultValueComesBack) {
    EXPECT_EQ(PercentValuesMap<int>().GetValue(), 0);
    EXPECT_EQ(PercentValuesMap<std::string>().GetValue(), "");
}

TEST(PercentValuesMapTest, DrawsFollowTheWeights) {
    // A fixed seed makes the 10000 draws repeatable.
    Engine::Random::InitState(7);
    const PercentValuesMap<int> map({{20.0f, 1}, {60.0f, 2}, {20.0f, 3}});
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) {
        ++counts[map.GetValue()];
    }
    // Checked before the lookups below, because operator[] on a map would insert a missing key.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[2] / 10000.0, 0.6, 0.03);
    EXPECT_NEAR(counts[1] / 10000.0, 0.2, 0.03);
}

TEST(PercentValuesMapTest, ReadsItsAuthoredPairs) {
    const auto map = Engine::Json::FromText<PercentValuesMap<float>>(
        R"({"_percentValuePairs": [{"_percent": 25, "_value": 1.5}, {"_percent": 75, "_value": 3}]})");
    EXPECT_EQ(map.TotalPercent(), 100.0f);
    EXPECT_EQ(map.ValueAt(25.0f), 1.5f);
    EXPECT_EQ(map.ValueAt(26.0f), 3.0f);

    const auto pair =
        Engine::Json::FromText<Tools::KeyValuePair<int, std::string>>(R"({"Key": 6, "Value": "Hand"})");
    EXPECT_EQ(pair.Key, 6);
    EXPECT_EQ(pair.Value, "Hand");
}
