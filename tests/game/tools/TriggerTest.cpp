/*
 * Checks the staying time that a trigger keeps for each collider and the enter, stay and exit
 * events it raises. The fixture subscribes to all three events and logs each as a string, with the
 * staying time read inside the handler. The log therefore shows both the order of the events and
 * the state of the record when each one fires. The tests drive the trigger through the engine's
 * lifecycle calls, without running a frame.
 */
#include "game/shell/tools/Trigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace {

/// Physics is not part of these tests: the hooks are called as the physics step calls them, and
/// colliders serve only as distinct keys.
class TriggerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trigger = Engine::GameObject::Create("BuyPoint")->AddComponent<Tools::Trigger>();
        subscriptions += trigger->OnEnter.Subscribe([this](Engine::Collider* c) { Record("enter", c); });
        subscriptions += trigger->OnStay.Subscribe([this](Engine::Collider* c) { Record("stay", c); });
        subscriptions += trigger->OnExit.Subscribe([this](Engine::Collider* c) { Record("exit", c); });
    }
    // Gives entries such as "stay 0 0.020000": the event, 0 for a or 1 for another collider, and
    // the time with the six decimals of std::to_string.
    void Record(const std::string& what, Engine::Collider* c) {
        events.push_back(what + " " + std::to_string(c == a ? 0 : 1) + " " +
                         std::to_string(trigger->GetStayingTimeFor(c)));
    }

    // Two bytes provide two distinct addresses. No collider lives there, so the pointers may be
    // compared but never dereferenced.
    char keys[2] = {};
    Engine::Collider* a = reinterpret_cast<Engine::Collider*>(&keys[0]);
    Engine::Collider* b = reinterpret_cast<Engine::Collider*>(&keys[1]);
    Tools::Trigger* trigger = nullptr;
    Engine::SubscriptionBag subscriptions;
    std::vector<std::string> events;
};

TEST_F(TriggerTest, StayingTimeGrowsByTheFixedStepAndEndsWithExit) {
    Engine::Lifecycle::CallTriggerEnter(trigger, a);
    for (int i = 0; i < 3; ++i) {
        Engine::Lifecycle::CallTriggerStay(trigger, a);
    }
    // Three stays of 0.02 s each; the tolerant comparison absorbs the rounding of the float sum.
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(a), 0.06f);
    EXPECT_EQ(trigger->GetStayingTimeFor(b), 0.0f);
    Engine::Lifecycle::CallTriggerExit(trigger, a);
    EXPECT_EQ(trigger->GetStayingTimeFor(a), 0.0f);
    // Each event comes after the record is updated.
    EXPECT_EQ(events, (std::vector<std::string>{"enter 0 0.000000", "stay 0 0.020000", "stay 0 0.040000",
                                                "stay 0 0.060000", "exit 0 0.000000"}));
}

TEST_F(TriggerTest, ReEnterRestartsAndAStayWithoutEnterStartsFromZero) {
    Engine::Lifecycle::CallTriggerEnter(trigger, a);
    Engine::Lifecycle::CallTriggerStay(trigger, a);
    Engine::Lifecycle::CallTriggerEnter(trigger, a);
    EXPECT_EQ(trigger->GetStayingTimeFor(a), 0.0f);

    // This collider never entered, yet its first stay already counts one step and leaves the time
    // of the other alone.
    Engine::Lifecycle::CallTriggerStay(trigger, b);
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(b), 0.02f);
    EXPECT_EQ(trigger->GetStayingTimeFor(a), 0.0f);
}

TEST_F(TriggerTest, ClearRestartsOnlyARecordedCollider) {
    Engine::Lifecycle::CallTriggerEnter(trigger, a);
    Engine::Lifecycle::CallTriggerStay(trigger, a);
    Engine::Lifecycle::CallTriggerStay(trigger, a);
    trigger->ClearStayingTimeFor(a);
    trigger->ClearStayingTimeFor(b);
    EXPECT_EQ(trigger->GetStayingTimeFor(a), 0.0f);
    Engine::Lifecycle::CallTriggerStay(trigger, a);
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(a), 0.02f);
    // An exit is still raised for a collider whose time was only cleared and never counted.
    Engine::Lifecycle::CallTriggerExit(trigger, b);
    EXPECT_EQ(events.back(), "exit 1 0.000000");
}

} // namespace
