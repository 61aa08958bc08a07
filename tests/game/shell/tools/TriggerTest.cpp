#include "game/shell/tools/Trigger.h"

#include "engine/core/Lifecycle.h"
#include "support/PhysicsTest.h"

#include <string>
#include <vector>

namespace {

/// A buy point (a trigger sphere) and a walking character with a body.
class TriggerTest : public Orvelle::Testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Engine::GameObject* point = Sphere("BuyPoint", {0, 0, 0}, 1.0f, true);
        trigger = point->AddComponent<Tools::Trigger>();
        hero = Character("Hero", {10, 0, 0});
        heroCollider = hero->GetComponent<Engine::Collider>();
        subscriptions += trigger->OnEnter.Subscribe([this](Engine::Collider* c) { Record("enter", c); });
        subscriptions += trigger->OnStay.Subscribe([this](Engine::Collider* c) { Record("stay", c); });
        subscriptions += trigger->OnExit.Subscribe([this](Engine::Collider* c) { Record("exit", c); });
        Steps(1);
    }
    void Record(const std::string& what, Engine::Collider* c) {
        events.push_back(what + " " + c->GetGameObject()->Name() + " " +
                         std::to_string(trigger->GetStayingTimeFor(c)));
    }
    void MoveHero(Engine::Vector3 to) { hero->GetTransform()->SetPosition(to); }

    Tools::Trigger* trigger = nullptr;
    Engine::GameObject* hero = nullptr;
    Engine::Collider* heroCollider = nullptr;
    Engine::SubscriptionBag subscriptions;
    std::vector<std::string> events;
};

} // namespace

TEST_F(TriggerTest, StayingTimeGrowsByTheFixedStepAndEndsWithExit) {
    MoveHero({0, 0, 0});
    Steps(4); // the enter, then three stays
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(heroCollider), 0.06f);
    MoveHero({10, 0, 0});
    Steps(1);
    EXPECT_EQ(trigger->GetStayingTimeFor(heroCollider), 0.0f);
    // Each event comes after the record is updated.
    EXPECT_EQ(events,
              (std::vector<std::string>{"enter Hero 0.000000", "stay Hero 0.020000", "stay Hero 0.040000",
                                        "stay Hero 0.060000", "exit Hero 0.000000"}));
}

TEST_F(TriggerTest, ReEnterRestartsAndAStayWithoutEnterStartsFromZero) {
    MoveHero({0, 0, 0});
    Steps(3);
    ASSERT_GT(trigger->GetStayingTimeFor(heroCollider), 0.0f);
    // Switching the collider off and on drops the pair without an exit: the next contact is an enter.
    heroCollider->SetEnabled(false);
    heroCollider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(events.back(), "enter Hero 0.000000");

    Engine::GameObject* stranger = Character("Stranger", {20, 0, 0});
    auto* strangerCollider = stranger->GetComponent<Engine::Collider>();
    Engine::Lifecycle::CallTriggerStay(trigger, strangerCollider);
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(strangerCollider), 0.02f);
}

TEST_F(TriggerTest, ClearRestartsOnlyARecordedCollider) {
    MoveHero({0, 0, 0});
    Steps(3);
    trigger->ClearStayingTimeFor(heroCollider);
    Engine::GameObject* stranger = Character("Stranger", {20, 0, 0});
    trigger->ClearStayingTimeFor(stranger->GetComponent<Engine::Collider>());
    EXPECT_EQ(trigger->GetStayingTimeFor(heroCollider), 0.0f);
    EXPECT_EQ(trigger->GetStayingTimeFor(stranger->GetComponent<Engine::Collider>()), 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(heroCollider), 0.02f);
}

TEST_F(TriggerTest, AColliderDestroyedInsideLeavesNoStayingTimeBehind) {
    MoveHero({0, 0, 0});
    Steps(3);
    ASSERT_GT(trigger->GetStayingTimeFor(heroCollider), 0.0f);
    // Destroyed inside, the hero gets no exit. Asking with its old address stands for a new collider
    // that the allocator places there: it must not find the hero's time.
    Engine::Collider* const gone = heroCollider;
    Engine::Object::Destroy(hero);
    Steps(1);
    EXPECT_EQ(trigger->GetStayingTimeFor(gone), 0.0f);

    Engine::GameObject* next = Character("Next", {0, 0, 0});
    auto* nextCollider = next->GetComponent<Engine::Collider>();
    Steps(2); // the enter, then one stay
    EXPECT_FLOAT_EQ(trigger->GetStayingTimeFor(nextCollider), 0.02f);
    EXPECT_EQ(events.back(), "stay Next 0.020000");
}
