/*
 * Runs RangeSensor and TriggerSensor in a stepped physics scene and checks the list of detected
 * objects and the events raised when it changes. A test places its objects, calls Steps so that
 * the sensor refreshes, and compares the names from Listed, whose order matters. Watch appends
 * detections and losses to one shared event list, so it has to be called before the first step or
 * the early detections are missed.
 */
#include "engine/sensors/RangeSensor.h"
#include "engine/sensors/TriggerSensor.h"
#include "support/PhysicsTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Names = std::vector<std::string>;

namespace {

class SensorTest : public Orvelle::Testing::PhysicsTest {
protected:
    /// Notes what the sensor reports, as "+name" for a detection and "-name" for a loss.
    void Watch(Sensor* sensor) {
        // The handlers write to `events` through this fixture. The bag is declared after `events`,
        // so it is destroyed first.
        _subscriptions +=
            sensor->ObjectDetected.Subscribe([this](GameObject* o) { events.push_back("+" + o->Name()); });
        _subscriptions +=
            sensor->ObjectLost.Subscribe([this](GameObject* o) { events.push_back("-" + o->Name()); });
    }
    static Names Listed(const Sensor* sensor) {
        Names names;
        for (const Ref<GameObject>& object : sensor->Detected()) {
            // An entry can be null once its object is destroyed; the placeholder keeps its
            // position visible to the comparison.
            names.push_back(object ? object->Name() : "(gone)");
        }
        return names;
    }
    static RangeSensor* RangeAt(Vector3 at, float radius) {
        GameObject* object = GameObject::Create("sensor");
        object->GetTransform()->SetPosition(at);
        auto* sensor = object->AddComponent<RangeSensor>();
        sensor->SetRadius(radius);
        return sensor;
    }
    static void MoveTo(GameObject* object, Vector3 at) { object->GetTransform()->SetPosition(at); }

    Names events;

private:
    SubscriptionBag _subscriptions;
};

} // namespace

TEST_F(SensorTest, RangeSensorListsObjectsInDetectionOrder) {
    RangeSensor* sensor = RangeAt({0, 0, 0}, 2.0f);
    Watch(sensor);
    GameObject* a = Sphere("a", {10, 0, 0}, 0.5f);
    GameObject* b = Sphere("b", {1, 0, 0}, 0.5f);
    GameObject* c = Sphere("c", {20, 0, 0}, 0.5f);
    Steps(1);
    // Only b, at distance 1, is within the radius of 2; a and c start at 10 and 20.
    EXPECT_EQ(Listed(sensor), Names{"b"});

    // Found in one step, a and c come in creation order, after b which was there first.
    MoveTo(c, {0, 0, 1});
    MoveTo(a, {-1, 0, 0});
    Steps(1);
    EXPECT_EQ(Listed(sensor), (Names{"b", "a", "c"}));

    // One step outside the radius costs b its place: on its return it is appended behind a and c.
    MoveTo(b, {10, 0, 0});
    Steps(1);
    MoveTo(b, {1, 0, 0});
    Steps(1);
    EXPECT_EQ(Listed(sensor), (Names{"a", "c", "b"}));
    EXPECT_EQ(events, (Names{"+b", "+a", "+c", "-b", "+b"}));
}

TEST_F(SensorTest, RangeSensorCountsABodyOnceAndNeverItself) {
    RangeSensor* sensor = RangeAt({0, 0, 0}, 2.0f);
    sensor->GetGameObject()->AddComponent<SphereCollider>(); // its own collider is not a detection
    GameObject* hero = Character("hero", {1, 0, 0});
    GameObject* hand = Sphere("hand", {1.2f, 0, 0}, 0.2f, true);
    // The hand has a collider in range, but as a child of hero it must count towards hero and not
    // add an entry.
    hand->GetTransform()->SetParent(hero->GetTransform());
    GameObject* coin = Sphere("coin", {0, 0, -1}, 0.2f, true);
    coin->SetLayer(8);
    Steps(1);
    EXPECT_EQ(Listed(sensor), (Names{"hero", "coin"}));

    // Only the coin was put on layer 8, so the mask drops hero. The coin is a trigger, so ignoring
    // triggers then empties the list.
    sensor->SetDetectionMask(LayerMask::Of(8));
    Steps(1);
    EXPECT_EQ(Listed(sensor), Names{"coin"});
    sensor->SetTriggers(QueryTriggers::Ignore);
    Steps(1);
    EXPECT_TRUE(Listed(sensor).empty());
}

TEST_F(SensorTest, ADestroyedObjectLeavesTheListWithoutALoss) {
    RangeSensor* sensor = RangeAt({0, 0, 0}, 2.0f);
    Watch(sensor);
    GameObject* a = Sphere("a", {1, 0, 0}, 0.5f);
    Sphere("b", {-1, 0, 0}, 0.5f);
    Steps(1);
    Object::DestroyImmediate(a);
    // Until the next step the entry stays in its place as a null reference. The step removes it,
    // and no "-a" is raised.
    EXPECT_EQ(Listed(sensor), (Names{"(gone)", "b"}));
    Steps(1);
    EXPECT_EQ(Listed(sensor), Names{"b"});
    EXPECT_EQ(events, (Names{"+a", "+b"}));
}

TEST_F(SensorTest, ASwitchedOffSensorForgetsSilentlyAndStartsAfresh) {
    RangeSensor* sensor = RangeAt({0, 0, 0}, 2.0f);
    Watch(sensor);
    int refreshes = 0;
    Subscription counting = sensor->Refreshed.Subscribe([&] { ++refreshes; });
    Sphere("a", {1, 0, 0}, 0.5f);
    Steps(2);
    EXPECT_EQ(refreshes, 2);

    sensor->SetEnabled(false);
    // Disabling clears the list at once, without a step, and raises Refreshed one more time (2
    // becomes 3) but no ObjectLost.
    EXPECT_TRUE(Listed(sensor).empty());
    EXPECT_EQ(refreshes, 3);
    Steps(2);
    EXPECT_EQ(refreshes, 3);
    sensor->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Listed(sensor), Names{"a"});
    // The second "+a" has no "-a" before it, because enabling starts from an empty list.
    EXPECT_EQ(events, (Names{"+a", "+a"}));
}

TEST_F(SensorTest, TriggerSensorListsWhatIsInsideItsTrigger) {
    GameObject* zone = Sphere("zone", {0, 0, 0}, 1.0f, true);
    auto* sensor = zone->AddComponent<TriggerSensor>();
    Watch(sensor);
    GameObject* hero = Character("hero", {5, 0, 0});
    GameObject* rival = Character("rival", {0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Listed(sensor), Names{"rival"});
    MoveTo(hero, {-0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Listed(sensor), (Names{"rival", "hero"}));

    // The physics drops a disabled collider's contacts without an exit; the sensor still loses it.
    rival->GetComponent<Collider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Listed(sensor), Names{"hero"});
    // With the zone's own collider off nothing can be inside it, so the remaining hero is lost
    // too.
    zone->GetComponent<Collider>()->SetEnabled(false);
    Steps(1);
    EXPECT_TRUE(Listed(sensor).empty());
    EXPECT_EQ(events, (Names{"+rival", "+hero", "-rival", "-hero"}));
}

TEST_F(SensorTest, TriggerSensorCanWatchAColliderOfAnotherObject) {
    GameObject* zone = Sphere("zone", {0, 0, 0}, 1.0f, true);
    GameObject* watcher = GameObject::Create("watcher");
    auto* sensor = watcher->AddComponent<TriggerSensor>();
    // The watcher has no collider of its own; the sensor reports what enters the zone's trigger.
    sensor->SetCollider(zone->GetComponent<Collider>());
    Character("hero", {0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Listed(sensor), Names{"hero"});
}
