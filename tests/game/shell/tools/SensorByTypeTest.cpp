/*
 * Checks a component that turns the objects found by a sensor into a list of their components of
 * one type. Physics steps refresh the sensor and the list, so tests move objects, run a step and
 * compare names in order. By default the sensor on the same object is read; SetSensor points to
 * another one.
 */
#include "game/shell/tools/SensorByType.h"

#include "engine/sensors/RangeSensor.h"
#include "support/PhysicsTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Carries no behaviour; it is the type the sensor filters by.
class Target : public Component {};

class SensorByTypeTest : public Orvelle::Testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* holder = GameObject::Create("holder");
        holder->AddComponent<RangeSensor>()->SetRadius(2.0f);
        typed = holder->AddComponent<Tools::SensorByType<Target>>();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Target* target : typed->Detections()) {
            names.push_back(target->GetGameObject()->Name());
        }
        return names;
    }
    // Returns its argument so that it can wrap the call that creates the sphere.
    static GameObject* WithTarget(GameObject* object) {
        object->AddComponent<Target>();
        return object;
    }

    Tools::SensorByType<Target>* typed = nullptr;
};

} // namespace

TEST_F(SensorByTypeTest, ListsTheTargetsOfTheDetectedObjectsInTheSensorsOrder) {
    GameObject* late = WithTarget(Sphere("late", {10, 0, 0}, 0.5f));
    WithTarget(Sphere("first", {1, 0, 0}, 0.5f));
    GameObject* plain = Sphere("plain", {-1, 0, 0}, 0.5f);
    EXPECT_TRUE(typed->Detections().empty());
    // "late" is out of the radius of 2 and "plain" has no Target, which leaves one name.
    Steps(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"first"});

    // The list is rebuilt every step: a newcomer goes last, an object that gains a target joins.
    late->GetTransform()->SetPosition({0, 0, 1});
    plain->AddComponent<Target>();
    Steps(1);
    // "plain" comes before "late" although both join in this step: the sensor has held it since
    // the first one, and the order is the sensor's, not that in which targets appeared.
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "plain", "late"}));

    late->GetTransform()->SetPosition({10, 0, 0});
    Object::DestroyImmediate(plain->GetComponent<Target>());
    // No step has run since the changes, so "late" is still listed although it has moved away,
    // while the destroyed component drops out at once.
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "late"})); // a destroyed target is never handed out
    Steps(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"first"});
}

TEST_F(SensorByTypeTest, ReadsASensorSetOnAnotherObject) {
    GameObject* elsewhere = GameObject::Create("elsewhere");
    elsewhere->GetTransform()->SetPosition({20, 0, 0});
    auto* sensor = elsewhere->AddComponent<RangeSensor>();
    typed->SetSensor(sensor);
    WithTarget(Sphere("near", {1, 0, 0}, 0.5f));
    WithTarget(Sphere("far", {21, 0, 0}, 0.5f));
    // "near" lies within reach of the holder's own sensor, so its absence shows that the assigned
    // sensor replaces that one.
    Steps(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"far"});

    typed->SetEnabled(false);
    // Disabling empties the list without waiting for a step.
    EXPECT_TRUE(typed->Detections().empty());
}

TEST_F(SensorByTypeTest, WithoutASensorItSaysSo) {
    GameObject* lonely = GameObject::Create("lonely");
    auto* alone = lonely->AddComponent<Tools::SensorByType<Target>>();
    Steps(1);
    EXPECT_TRUE(alone->Detections().empty());
    EXPECT_TRUE(log.Has("SensorByType on 'lonely' has no sensor to read"));
}
