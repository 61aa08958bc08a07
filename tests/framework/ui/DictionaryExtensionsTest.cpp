/*
 * Checks the map helpers on ordered and hashed maps: adding, replacing, looking up, removing and
 * creating on demand. Most cases pair a key that is present with one that is missing, and the
 * helpers that take a map by pointer also get a null one.
 */
#include "framework/ui/DictionaryExtensions.h"

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

using Orvelle::Core::Ui::DictionaryExtensions;

TEST(DictionaryExtensionsTest, AddOrUpdateAddsOrReplaces) {
    std::map<std::string, int> prices{{"Sword", 10}};
    DictionaryExtensions::AddOrUpdate(prices, "Sword", 12);
    DictionaryExtensions::AddOrUpdate(prices, "Shield", 5);
    EXPECT_EQ(prices, (std::map<std::string, int>{{"Sword", 12}, {"Shield", 5}}));
    auto add = [](const std::string&) { return 1; };
    auto update = [](const std::string&, int old) { return old * 2; };
    // The factory form returns the value it stored. "Sword" exists with 12, so update doubles it
    // to 24; "Helmet" is missing, so add supplies 1.
    EXPECT_EQ(DictionaryExtensions::AddOrUpdate(prices, "Sword", add, update), 24);
    EXPECT_EQ(DictionaryExtensions::AddOrUpdate(prices, "Helmet", add, update), 1);
    EXPECT_EQ(prices.at("Sword"), 24);
    EXPECT_EQ(prices.at("Helmet"), 1);
}

TEST(DictionaryExtensionsTest, AddRangeKeepsExistingKeysAndRefusesAMissingCollection) {
    std::map<int, std::string> target{{1, "one"}};
    // Key 1 is already in the target and key 2 comes twice. Existing entries win, so "uno" is
    // dropped, and so is "dos", because "two" was added just before it.
    std::vector<std::pair<int, std::string>> more{{2, "two"}, {1, "uno"}, {2, "dos"}};
    DictionaryExtensions::AddRange(target, &more);
    EXPECT_EQ(target, (std::map<int, std::string>{{1, "one"}, {2, "two"}}));
    // A null source is an error and throws, unlike a null map in TryAdd, which gives false.
    const std::vector<std::pair<int, std::string>>* none = nullptr;
    try {
        DictionaryExtensions::AddRange(target, none);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Collection is null");
    }
}

TEST(DictionaryExtensionsTest, ContainsKeyWithValue) {
    std::map<std::string, int> levels{{"Forest", 3}};
    // True needs the key to be present and its value to be in the list: 3 is in {1, 3} but not in
    // {1, 2}, and an empty list matches nothing.
    EXPECT_TRUE(DictionaryExtensions::ContainsKeyWithValue(&levels, "Forest", {1, 3}));
    EXPECT_FALSE(DictionaryExtensions::ContainsKeyWithValue(&levels, "Forest", {1, 2}));
    EXPECT_FALSE(DictionaryExtensions::ContainsKeyWithValue(&levels, "Forest", {}));
    EXPECT_FALSE(DictionaryExtensions::ContainsKeyWithValue(&levels, "Ice", {3}));
    const std::map<std::string, int>* none = nullptr;
    EXPECT_FALSE(DictionaryExtensions::ContainsKeyWithValue(none, "Forest", {3}));
    // Pointer keys allow a null key, which counts as not found.
    std::map<const char*, int> byPointer{{"a", 1}};
    EXPECT_FALSE(DictionaryExtensions::ContainsKeyWithValue(&byPointer, nullptr, {1}));
}

TEST(DictionaryExtensionsTest, TryAddTryRemoveAndDefaults) {
    std::unordered_map<int, int> values;
    EXPECT_TRUE(DictionaryExtensions::TryAdd(&values, 1, 10));
    EXPECT_FALSE(DictionaryExtensions::TryAdd(&values, 1, 11));
    std::unordered_map<int, int>* none = nullptr;
    EXPECT_FALSE(DictionaryExtensions::TryAdd(none, 1, 11));
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(values, 1, -1), 10);
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(values, 2, -1), -1);
    EXPECT_EQ(DictionaryExtensions::TryGet(values, 2), std::nullopt);
    // The pair is removed only if the value matches too. The entry holds 10, not 11, so it stays
    // for TryRemove to find.
    EXPECT_FALSE(DictionaryExtensions::TryRemovePair(values, 1, 11));
    int removed = 0;
    EXPECT_TRUE(DictionaryExtensions::TryRemove(values, 1, removed));
    EXPECT_EQ(removed, 10);
    EXPECT_FALSE(DictionaryExtensions::TryRemove(values, 1, removed));
    values[4] = 40;
    EXPECT_TRUE(DictionaryExtensions::TryRemovePair(values, 4, 40));
    EXPECT_TRUE(values.empty());
}

TEST(DictionaryExtensionsTest, GetOrAddThreadSafeMakesEachValueOnce) {
    std::map<int, int> cache;
    // Atomic, so the count stays exact even if two threads were to run the factory at once.
    std::atomic<int> made{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // Four threads ask for the same 100 keys, 400 calls in all, and the factory may run
            // just once for each key.
            for (int key = 0; key < 100; ++key) {
                (void)DictionaryExtensions::GetOrAddThreadSafe(cache, key, [&](int k) {
                    ++made;
                    return k * k;
                });
            }
        });
    }
    // All threads must have ended before the map is read without the helper.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(made.load(), 100);
    EXPECT_EQ(cache.at(9), 81);
}
