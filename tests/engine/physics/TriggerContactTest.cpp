/*
 * Checks when trigger callbacks are sent, to whom and in what order. Most tests attach logs that
 * write into one shared list, move or alter objects between steps, and compare the list after
 * stepping. A pair gives an enter in the first step it overlaps, a stay in later ones and an exit
 * when it parts, but a collider that is disabled or destroyed drops its pairs silently. Other
 * tests cover which pairs may form at all, and callbacks that remove colliders while a step is
 * still sending events.
 */
#include "engine/physics/PhysicsWorld.h"
#include "support/PhysicsTest.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Lines = std::vector<std::string>;

namespace {

class TriggerContactTest : public Orvelle::Testing::PhysicsTest {
protected:
    /// A trigger zone at the origin and a ball with a body far away from it.
    void SetUp() override {
        // The base fixture comes first, since the objects are created in the world it provides.
        // The zone is made before the ball, which also puts it first in the callback order.
        PhysicsTest::SetUp();
        zone = Sphere("zone", {0, 0, 0}, 1.0f, true);
        ball = Sphere("ball", {5, 0, 0}, 0.5f);
        ball->AddComponent<Rigidbody>();
    }
    // At 0.5 the ball is well inside: the centres are 0.5 apart and the radii add up to 1.5. At 5
    // they are clearly separate.
    void BallIn() { ball->GetTransform()->SetPosition({0.5f, 0, 0}); }
    void BallOut() { ball->GetTransform()->SetPosition({5, 0, 0}); }
    PhysicsWorld& World() { return runtime->GetPhysicsWorld(); }

    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
};

/// Acts on the other collider inside its enter callback.
class Collector : public Component {
public:
    // May be left empty, in which case the callback does nothing. It runs in the middle of a
    // physics step, so what it does to colliders takes effect while other pairs are still waiting.
    std::function<void(Collider*)> onEnter;

protected:
    void OnTriggerEnter(Collider* other) override {
        if (onEnter) {
            onEnter(other);
        }
    }
};

} // namespace

TEST_F(TriggerContactTest, StaySkipsTheEnterStep) {
    Log(zone);
    Steps(1);
    EXPECT_TRUE(lines.empty());

    BallIn();
    // The first step of an overlap brings the enter alone; stays start with the step after it.
    Steps(1);
    EXPECT_EQ(lines, Lines{"zone.TriggerEnter ball"});
    lines.clear();
    Steps(2);
    EXPECT_EQ(lines, (Lines{"zone.TriggerStay ball", "zone.TriggerStay ball"}));
    lines.clear();
    BallOut();
    // Two steps are run to show that the exit comes once and is not repeated.
    Steps(2);
    EXPECT_EQ(lines, Lines{"zone.TriggerExit ball"});
}

TEST_F(TriggerContactTest, EveryEnabledComponentOfBothObjectsHearsIt) {
    Log(zone);
    Log(ball);
    Log(ball);
    // Switched off before the ball moves in, so this third log must stay silent while the other
    // two on the ball each write their own line.
    ball->AddComponent<Orvelle::Testing::ContactLog>(lines)->SetEnabled(false);
    BallIn();
    Steps(1);
    EXPECT_EQ(lines, (Lines{"zone.TriggerEnter ball", "ball.TriggerEnter zone", "ball.TriggerEnter zone"}));
}

struct DropCase {
    const char* name;
    // GoogleTest finds this by argument lookup and prints the case by name; a std::function member
    // has no readable form of its own.
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
    bool onTheZone; // else on the ball
    std::function<void(GameObject*)> drop;
};

class DroppedPairTest : public TriggerContactTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedPairTest, DisablingDropsPairsWithoutExit) {
    Log(zone);
    Log(ball);
    BallIn();
    // One step for the enter and one for a stay, so the pair is well established before it is
    // dropped.
    Steps(2);
    lines.clear();

    // A deferred destroy lets the pair stay until the end of the frame; no exit comes either way.
    GetParam().drop(GetParam().onTheZone ? zone : ball);
    // The ball may no longer exist from here on, so the checks look only at the log and at the
    // world's contact count.
    Steps(2);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
    }
    EXPECT_EQ(World().ContactCount(), 0u);
    lines.clear();
    // By now even a deferred destroy has been carried out, so a further step must be completely
    // silent.
    Steps(1);
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

// The last argument makes each case's name part of the test name, so names must be unique and made
// only of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Ways, DroppedPairTest,
    ::testing::Values(DropCase{"BallColliderDisabled", false,
                               [](GameObject* o) { o->GetComponent<Collider>()->SetEnabled(false); }},
                      DropCase{"BallDeactivated", false, [](GameObject* o) { o->SetActive(false); }},
                      DropCase{"BallDestroyed", false, [](GameObject* o) { Object::Destroy(o); }},
                      DropCase{"BallDestroyedNow", false, [](GameObject* o) { Object::DestroyImmediate(o); }},
                      DropCase{"BallColliderDestroyed", false,
                               [](GameObject* o) { Object::Destroy(o->GetComponent<Collider>()); }},
                      DropCase{"ZoneColliderDisabled", true,
                               [](GameObject* o) { o->GetComponent<Collider>()->SetEnabled(false); }},
                      DropCase{"ZoneDeactivated", true, [](GameObject* o) { o->SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReEnableCase {
    const char* name;
    friend void PrintTo(const ReEnableCase& c, std::ostream* os) { *os << c.name; }
    // When false, the collider goes off and on again between two steps, so no step sees it
    // missing. The old pair must be forgotten all the same.
    bool stepWhileOff;
    bool wholeObject;
};

class ReEnableTest : public TriggerContactTest, public ::testing::WithParamInterface<ReEnableCase> {};

TEST_P(ReEnableTest, ReEnablingGivesAFreshEnter) {
    Log(zone);
    BallIn();
    Steps(2);
    lines.clear();

    auto set = [&](bool on) {
        if (GetParam().wholeObject) {
            ball->SetActive(on);
        } else {
            ball->GetComponent<Collider>()->SetEnabled(on);
        }
    };
    set(false);
    if (GetParam().stepWhileOff) {
        Steps(1);
    }
    set(true);
    Steps(2);
    // A pair that had merely survived would give two stays here. The enter proves it was made
    // anew, and no exit is reported for the old one.
    EXPECT_EQ(lines, (Lines{"zone.TriggerEnter ball", "zone.TriggerStay ball"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ReEnableTest,
                         ::testing::Values(ReEnableCase{"ColliderAfterAStep", true, false},
                                           ReEnableCase{"ColliderBeforeTheNextStep", false, false},
                                           ReEnableCase{"ObjectAfterAStep", true, true},
                                           ReEnableCase{"ObjectBeforeTheNextStep", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactTest, PairsNeedABody) {
    Log(zone);
    GameObject* otherZone = Sphere("otherZone", {0.5f, 0, 0}, 1.0f, true);
    GameObject* post = Box("post", {-0.5f, 0, 0}, {1, 1, 1});
    Log(otherZone);
    Log(post);
    // Two colliders of one body never meet either.
    GameObject* sensorOfBall = Sphere("sensorOfBall", {0, 0, 0}, 2.0f, true);
    // With false the local position of zero is kept, so the sensor moves to the ball at x = 5.
    // With radius 2 it reaches from 3 to 7, away from the zones but around the ball's own
    // collider.
    sensorOfBall->GetTransform()->SetParent(ball->GetTransform(), false);
    Log(sensorOfBall);
    // The two zones and the post all overlap near the origin, yet none has a body, so no pair
    // forms among them.
    Steps(2);
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);

    // A body on the post is enough: it meets both zones (and not the ball's own sensor, far away).
    post->AddComponent<Rigidbody>()->SetKinematic(true);
    // Both zones now pair with the post, but still not with each other, as neither has a body.
    Steps(1);
    EXPECT_EQ(lines, (Lines{"zone.TriggerEnter post", "post.TriggerEnter zone", "otherZone.TriggerEnter post",
                            "post.TriggerEnter otherZone"}));
}

TEST_F(TriggerContactTest, CallbackOrderIsCreationOrder) {
    // Coins made in the order c1, c2, c3, placed in the opposite order along x, and c1 re-enabled
    // last: none of that changes the order of the callbacks.
    GameObject* c1 = Sphere("c1", {0.6f, 0, 0}, 0.2f, true);
    GameObject* c2 = Sphere("c2", {0.0f, 0, 0}, 0.2f, true);
    GameObject* c3 = Sphere("c3", {-0.6f, 0, 0}, 0.2f, true);
    // Each outer coin is 0.6 from the hero and the radii add up to 0.7, so the hero overlaps all
    // three coins as well as the zone.
    GameObject* hero = Character("hero", {0, 0, 0}); // made after the coins and the zone
    c1->GetComponent<Collider>()->SetEnabled(false);
    c1->GetComponent<Collider>()->SetEnabled(true);
    // Logs are attached in reverse creation order, so the order of the listeners cannot be what
    // produces the expected result.
    for (GameObject* o : {hero, c3, c2, c1, zone}) {
        Log(o);
    }
    Steps(1);
    // Pairs are sorted by the age of their colliders, and within a pair the older object hears
    // first: the zone leads, then the coins, each before the hero.
    EXPECT_EQ(lines, (Lines{"zone.TriggerEnter hero", "hero.TriggerEnter zone", "c1.TriggerEnter hero",
                            "hero.TriggerEnter c1", "c2.TriggerEnter hero", "hero.TriggerEnter c2",
                            "c3.TriggerEnter hero", "hero.TriggerEnter c3"}));
}

TEST_F(TriggerContactTest, ATriggerReportsOnlyTheLayersOfItsMask) {
    LayerMask::SetLayerName(8, "CollectableMoney");
    zone->GetComponent<Collider>()->SetTriggerMask(LayerMask::GetMask("CollectableMoney"));
    // The coin has no body, so the zone needs one for the two to pair. Kinematic keeps it in
    // place.
    zone->AddComponent<Rigidbody>()->SetKinematic(true);
    // The ball overlaps the zone and has a body, so only the mask, which lacks layer 3, keeps this
    // pair from being reported.
    ball->SetLayer(3);
    GameObject* coin = Sphere("coin", {-0.5f, 0, 0}, 0.2f);
    coin->SetLayer(8);
    Log(zone);
    BallIn();
    Steps(1);
    EXPECT_EQ(lines, Lines{"zone.TriggerEnter coin"});

    // Between two triggers both masks must agree.
    lines.clear();
    coin->GetComponent<Collider>()->SetTrigger(true);
    // The zone's mask still accepts the coin, but the coin now accepts only layer 3 and the zone
    // is not on it. Unlike disabling, a mask that stops matching ends the pair with an exit.
    coin->GetComponent<Collider>()->SetTriggerMask(LayerMask::Of(3));
    Steps(1);
    EXPECT_EQ(lines, Lines{"zone.TriggerExit coin"});
    // This fixture does not clear layer names itself, so the test removes the one it registered
    // before others run.
    LayerMask::ResetLayerNames();
}

struct MidStepCase {
    const char* name;
    friend void PrintTo(const MidStepCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(Collider*)> act;
};

class MidStepTest : public TriggerContactTest, public ::testing::WithParamInterface<MidStepCase> {};

TEST_P(MidStepTest, ACallbackThatDropsACollidersMidStepIsSafe) {
    // Two collectors overlap one coin; the first to hear of it takes it away. The coin's own side
    // and the second collector hear nothing of it, then or later.
    auto collector = [&](const char* name, float x) {
        // At z = 10 the group is away from the fixture's zone and ball. The collectors are 0.8
        // apart with radii adding up to 0.6, so they miss each other, but each is 0.4 from the
        // coin with 0.5 to reach it.
        GameObject* object = Sphere(name, {x, 0, 10}, 0.3f, true);
        object->AddComponent<Rigidbody>()->SetKinematic(true);
        Log(object);
        return object;
    };
    GameObject* first = collector("first", 0.4f);
    collector("second", -0.4f);
    GameObject* coin = Sphere("coin", {0, 0, 10}, 0.2f, true);
    Log(coin);
    first->AddComponent<Collector>()->onEnter = GetParam().act;
    // The first step finds both pairs, and the later ones would show a late enter, stay or exit if
    // any trace of the coin were left.
    Steps(3);
    EXPECT_EQ(lines, Lines{"first.TriggerEnter coin"});
}

// Each action checks the name first, so it acts on the coin alone. Disabling and deactivating
// leave the object in memory, while DestroyImmediate removes it before the callback returns, with
// the second pair still to be handled.
INSTANTIATE_TEST_SUITE_P(Ways, MidStepTest,
                         ::testing::Values(MidStepCase{"Disabled",
                                                       [](Collider* other) {
                                                           if (other->GetGameObject()->Name() == "coin") {
                                                               other->SetEnabled(false);
                                                           }
                                                       }},
                                           MidStepCase{"Deactivated",
                                                       [](Collider* other) {
                                                           if (other->GetGameObject()->Name() == "coin") {
                                                               other->GetGameObject()->SetActive(false);
                                                           }
                                                       }},
                                           MidStepCase{"DestroyedNow",
                                                       [](Collider* other) {
                                                           if (other->GetGameObject()->Name() == "coin") {
                                                               Object::DestroyImmediate(
                                                                   other->GetGameObject());
                                                           }
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });
