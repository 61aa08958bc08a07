/*
 * Covers a value holder that tells its subscribers about each write: its default, the order and
 * number of notifications, and its use through narrower interfaces. Subscribe returns a handle
 * that can be reset to stop listening or be put into a SubscriptionBag. A write stores the value
 * first and runs the handlers afterwards.
 */
#include "framework/data/NotifiedProperty.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core;

namespace {

/// A view that only sees the read side.
int Redraws(IReadonlyProperty<int>& money, std::vector<std::string>& drawn, Engine::SubscriptionBag& bag) {
    // The handler holds drawn by reference and the bag keeps the subscription after this function
    // returns, so drawn must outlive the bag. The caller declares it first for that reason to
    // hold.
    bag += money.OnValueChanged().Subscribe(
        [&drawn](int value) { drawn.push_back(std::string("view ") + std::to_string(value)); });
    return money.Value();
}

} // namespace

TEST(NotifiedPropertyTest, StartsAtTheDefaultWithoutNotifying) {
    NotifiedProperty<int> money;
    NotifiedProperty<float> progress;
    NotifiedProperty<bool> bought;
    NotifiedProperty<std::string> name;
    EXPECT_EQ(money.Value(), 0);
    EXPECT_EQ(progress.Value(), 0.0f);
    EXPECT_FALSE(bought.Value());
    EXPECT_EQ(name.Value(), "");
    EXPECT_FALSE(money.OnValueChanged().HasSubscribers());
    money.SetValue(5); // no subscribers: stored silently
    EXPECT_EQ(money.Value(), 5);
}

TEST(NotifiedPropertyTest, EveryWriteNotifiesInSubscriptionOrderEvenWhenUnchanged) {
    NotifiedProperty<int> money;
    std::vector<std::string> calls;
    auto first = money.OnValueChanged().Subscribe(
        [&](int v) { calls.push_back(std::string("a") + std::to_string(v)); });
    auto second = money.OnValueChanged().Subscribe(
        [&](int v) { calls.push_back(std::string("b") + std::to_string(v)); });
    money.SetValue(10);
    // An equal value is not filtered out, so both handlers run again.
    money.SetValue(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a10", "b10", "a10", "b10"}));
}

TEST(NotifiedPropertyTest, ALateSubscriberHearsOnlyLaterWrites) {
    NotifiedProperty<int> money;
    money.SetValue(1);
    std::vector<int> heard;
    auto subscription = money.OnValueChanged().Subscribe([&](int v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());
    money.SetValue(2);
    // Detaches the handler, so of the writes 1, 2 and 3 only 2 falls within the subscription.
    subscription.Reset();
    money.SetValue(3);
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST(NotifiedPropertyTest, WorksThroughItsInterfacesAndAsAPlainValue) {
    NotifiedProperty<int> money;
    IProperty<int>& owner = money;
    std::vector<std::string> drawn;
    Engine::SubscriptionBag bag;
    EXPECT_EQ(Redraws(money, drawn, bag), 0);
    owner.SetValue(250);
    // There is no "view 0" entry: subscribing does not replay the current value, so a view has to
    // draw the value returned by Redraws itself.
    EXPECT_EQ(drawn, std::vector<std::string>{"view 250"});
    IValueGetter<int>& getter = money;
    EXPECT_EQ(getter.Value(), 250);
    // The property converts implicitly to its value. The int is a copy that later writes do not
    // reach.
    int plain = money;
    EXPECT_EQ(plain + 1, 251);
    // The handler sees the value already stored.
    bag += money.OnValueChanged().Subscribe([&](int v) { EXPECT_EQ(money.Value(), v); });
    owner.SetValue(7);
}
