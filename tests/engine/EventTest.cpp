/*
 * Checks how an event delivers to its handlers: in subscription order, from a snapshot taken when
 * the raise begins, and on past a handler that throws. Subscribe ties a handler to the
 * Subscription it returns, while SubscribeForever needs nothing kept.
 */
#include "engine/core/Event.h"

#include "engine/core/Debug.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

TEST(EventTest, HandlersRunInSubscriptionOrderUntilTheirSubscriptionEnds) {
    Event<int> event;
    std::vector<int> seen;
    Subscription a = event.Subscribe([&](int v) { seen.push_back(v); });
    {
        // b ends with this block, so the second raise reaches only a and the expected list is 1,
        // 10, 2.
        Subscription b = event.Subscribe([&](int v) { seen.push_back(v * 10); });
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
}

TEST(EventTest, RaisingUsesASnapshot) {
    Event<> event;
    std::vector<std::string> seen;
    // Both are declared ahead of the first handler because it captures them by reference and
    // changes them while the event is being raised.
    Subscription late;
    Subscription second;
    Subscription first = event.Subscribe([&] {
        seen.push_back("first");
        late = event.Subscribe([&] { seen.push_back("late"); });
        second.Reset(); // removed during the raise: not called by it
    });
    second = event.Subscribe([&] { seen.push_back("second"); });
    event.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    seen.clear();
    // Without this the handler added during the first raise would run in the second one and add
    // "late" to the list.
    late.Reset();
    event.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST(EventTest, AHandlerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    bool afterwards = false;
    // This handler destroys the Event in the middle of its own Raise. The next handler must still
    // run, so the raise cannot lean on the Event's memory after calling a handler.
    owner->changed.SubscribeForever([&] { owner.reset(); });
    owner->changed.SubscribeForever([&] { afterwards = true; });
    owner->changed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(afterwards);
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
    Subscription subscription;
    {
        Event<int> event;
        subscription = event.Subscribe([](int) {});
        EXPECT_TRUE(subscription.Active());
    }
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();
}

TEST(EventTest, AThrowingHandlerIsLoggedAndTheRaiseGoesOn) {
    LogCapture log;
    Event<int> event;
    std::vector<int> seen;
    event.SubscribeForever([&](int v) { seen.push_back(v); });
    // The throwing handler sits between two others, so 2 shows the raise reached it and 20 shows
    // it went on.
    event.SubscribeForever([](int) { throw std::runtime_error("no such panel"); });
    event.SubscribeForever([&](int v) { seen.push_back(v * 10); });
    EXPECT_NO_THROW(event.Raise(2));
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
    EXPECT_TRUE(log.Has("Exception in an event handler: no such panel"));
}
