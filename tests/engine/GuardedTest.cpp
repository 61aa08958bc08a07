/*
 * Checks two wrappers for callbacks: Guarded turns a throw into a log line and a false result, and
 * Once lets a callback run a single time.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Once.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

TEST(GuardedTest, ACaughtThrowIsLoggedWithItsPlaceWhichIsBuiltOnlyThen) {
    LogCapture log;
    int built = 0;
    // Counts how often the place text is built, to show that a call that succeeds does not pay for
    // it.
    auto where = [&] {
        ++built;
        return std::string("the DeInit of panel Shop");
    };
    EXPECT_TRUE(Guarded([] {}, where));
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(Guarded([] { throw std::runtime_error("gone"); }, where));
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(log.Has("Exception in the DeInit of panel Shop: gone"));

    // An int has no what(), so the log falls back to "unknown exception".
    EXPECT_FALSE(Guarded([] { throw 7; }, "a tween"));
    EXPECT_TRUE(log.Has("Exception in a tween: unknown exception"));
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(OnceTest, OnlyTheFirstCallOfAnyCopyRuns) {
    std::vector<bool> seen;
    std::function<void(bool)> once = Once<bool>([&](bool ok) { seen.push_back(ok); });
    // The copy shares its spent state with the original, so only the first true is recorded.
    std::function<void(bool)> copy = once;
    copy(true);
    once(false);
    copy(false);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(OnceTest, ACallFromInsideTheCallbackDoesNothing) {
    int runs = 0;
    // Declared before it is assigned, so that the callback can capture it and call itself.
    std::function<void()> once;
    once = Once([&] {
        ++runs;
        once();
    });
    once();
    EXPECT_EQ(runs, 1);
}
