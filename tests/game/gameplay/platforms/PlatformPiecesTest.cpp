/*
 * Checks the pieces platforms are built from: strips that speed up bodies, spawn areas, the boss
 * door and the registered platform and hero templates. The first tests build a piece by hand from
 * colliders and components, then run physics steps and read velocities, contacts or event counts.
 * The later ones instantiate the game's templates to check that the same pieces are present and
 * work there. A contact is found during a physics step, so tests step at least once after placing
 * a body before they rely on it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/BossDoor.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/platforms/EquippingPlatformWithBossDoor.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "game/gameplay/platforms/VelocityBoostEffector.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "support/PhysicsTest.h"

#include <gtest/gtest.h>

namespace Core::Environment {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class PlatformPiecesTest : public Orvelle::Testing::PhysicsTest {
protected:
    static Engine::Rigidbody* Body(Vector3 at) {
        GameObject* object = Sphere("Body", at, 0.5f);
        return object->AddComponent<Engine::Rigidbody>();
    }
    // Makes a trigger strip turned by the given yaw. It is 1000 wide and long so that a body
    // gaining speed stays on it for the whole test.
    static VelocityBoostEffector* Strip(float boostSpeed, float yawDegrees) {
        GameObject* object = GameObject::Create("Strip");
        object->GetTransform()->SetEulerAngles({0, yawDegrees, 0});
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({1000, 2, 1000});
        auto* strip = object->AddComponent<VelocityBoostEffector>();
        strip->SetConfig({boostSpeed});
        return strip;
    }
};

TEST_F(PlatformPiecesTest, ABodyOnAStripGainsTheBoostAlongItEveryStep) {
    VelocityBoostEffector* strip = Strip(2.0f, 90.0f);
    Engine::Rigidbody* body = Body({0, 0, 0});
    // Has a collider but no rigidbody, so the exact comparison of contacts below also shows that
    // such an object is left out.
    GameObject* bodiless = Sphere("Bodiless", {3, 0, 0}, 0.5f);
    (void)bodiless;
    Steps(1); // the step that finds it
    ASSERT_EQ(strip->Contacts(), std::vector<Engine::Rigidbody*>{body});
    // Taken after the contact step, so whatever that step added does not count. Three more steps
    // at 2 each give 6, along x because a yaw of 90 degrees turns the strip's forward axis from z
    // to x.
    Vector3 before = body->Velocity();
    Steps(3);
    Vector3 gained = body->Velocity() - before;
    EXPECT_NEAR(gained.x, 6.0f, 1e-4f);
    EXPECT_NEAR(gained.z, 0.0f, 1e-4f);
}

TEST_F(PlatformPiecesTest, APausedStripPushesNothing) {
    VelocityBoostEffector* strip = Strip(2.0f, 0.0f);
    Engine::Rigidbody* body = Body({0, 0, 0});
    Steps(1);
    strip->SetPause(true);
    Vector3 before = body->Velocity();
    Steps(5);
    EXPECT_EQ(body->Velocity(), before);
    strip->SetPause(false);
    Steps(1);
    // One step after the pause gives one boost of 2: the five paused steps are not made up for,
    // and the body is pushed again without having to re-enter.
    EXPECT_NEAR(body->Velocity().z - before.z, 2.0f, 1e-4f);
}

TEST_F(PlatformPiecesTest, ABodyThatLeavesTheStripIsDropped) {
    GameObject* object = GameObject::Create("Strip");
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({2, 2, 2});
    auto* strip = object->AddComponent<VelocityBoostEffector>();
    // No boost, so the body leaves when the test moves it and not by being pushed out.
    strip->SetConfig({0.0f});
    Engine::Rigidbody* body = Body({0, 0, 0});
    Steps(1);
    ASSERT_EQ(strip->Contacts().size(), 1u);
    // The box reaches 1 from its centre and the sphere has radius 0.5, so 20 is well clear of it
    // and one step must drop the contact.
    body->GetTransform()->SetPosition({20, 0, 0});
    Steps(1);
    EXPECT_TRUE(strip->Contacts().empty());
}

TEST_F(PlatformPiecesTest, ARandomAreaPointLiesOnTheAreasGround) {
    // A fixed seed makes the 200 points the same on each run.
    Engine::Random::InitState(3);
    auto* area = GameObject::Create("Area")->AddComponent<PlayerSpawnArea>();
    area->GetTransform()->SetPosition({10, 1, -3});
    // The size is centred on the position: x runs over 10 ± 2, so 8 to 12, and z over -3 ± 1, so
    // -4 to -2. The height of 9 is ignored and y stays at the area's own 1.
    area->SetSpawnPointSize({4, 9, 2});
    for (int i = 0; i < 200; ++i) {
        Vector3 p = area->GetRandomAreaPoint();
        ASSERT_GE(p.x, 8.0f);
        ASSERT_LE(p.x, 12.0f);
        ASSERT_EQ(p.y, 1.0f);
        ASSERT_GE(p.z, -4.0f);
        ASSERT_LE(p.z, -2.0f);
    }
}

// Puts a door with its trigger at the origin and counts how often it reports a player.
class BossDoorTest : public PlatformPiecesTest {
protected:
    void SetUp() override {
        PlatformPiecesTest::SetUp();
        GameObject* object = GameObject::Create("BossDoor");
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({3, 3, 1});
        object->AddComponent<Tools::Trigger>();
        door = object->AddComponent<BossDoor>();
        entered = door->OnPlayerEnter.Subscribe([this] { ++entries; });
    }
    // Makes a body that can set off the trigger. What marks the hero is the EquippingPlayer
    // component; the rival has the same sphere and rigidbody without it.
    GameObject* Walker(bool isHero, Vector3 at) {
        GameObject* object = Sphere(isHero ? "Hero" : "Rival", at, 0.5f);
        object->AddComponent<Engine::Rigidbody>();
        if (isHero) {
            object->AddComponent<Entities::Player::EquippingPlayer>();
        }
        return object;
    }

    BossDoor* door = nullptr;
    int entries = 0;
    Engine::Subscription entered;
};

TEST_F(BossDoorTest, TheDoorHidesItselfAndAHiddenDoorLetsNobodyIn) {
    // Checked before any step: the door is already inactive once its component has been added.
    EXPECT_FALSE(door->GetGameObject()->ActiveSelf());
    Walker(true, {0, 0, 0});
    Steps(2);
    EXPECT_EQ(entries, 0);
}

TEST_F(BossDoorTest, AShownDoorReportsTheHeroButNotOtherBodies) {
    // The door does not show itself here, so the test does it before anybody arrives.
    door->GetGameObject()->SetActive(true);
    Walker(false, {0, 0, 0});
    Steps(2);
    EXPECT_EQ(entries, 0);
    // Half a unit to the side is still inside the box, which reaches 1.5 along x. The rival stays
    // in the trigger, and two steps inside must still count as one entry.
    Walker(true, {0.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(entries, 1);
}

TEST_F(PlatformPiecesTest, EveryBiomePlatformCarriesMoneyPointsStripsAndSpawnAreas) {
    Engine::ObjectTemplates templates;
    Templates::RegisterGameTemplates(templates);
    for (const char* name : {"VikingPlatform", "DesertPlatform", "SciFiPlatform"}) {
        GameObject* copy = Engine::Instantiate(templates.Get(name));
        auto* platform = copy->GetComponent<DefaultEquippingPlatform>();
        ASSERT_NE(platform, nullptr) << name;
        ASSERT_NE(platform->MoneySpawnPoints(), nullptr) << name;
        EXPECT_EQ(platform->MoneySpawnPoints()->SpawnPoints().size(), 12u) << name;
        EXPECT_EQ(platform->SpeedStrips().size(), 2u) << name;
        EXPECT_NE(platform->PlayerSpawnArea(), nullptr) << name;
        // Paused before any body is placed, so no strip gets an unpaused step in which to push.
        platform->SetPause(true);
        for (VelocityBoostEffector* strip : platform->SpeedStrips()) {
            Engine::Rigidbody* body = Body(strip->GetTransform()->Position());
            Steps(3);
            EXPECT_EQ(body->Velocity(), Vector3::Zero())
                << name << ": a paused platform's strips push nothing";
            // Each body and each platform copy is removed after use, so that it does not take part
            // in the checks of the next one.
            Engine::Object::Destroy(body->GetGameObject());
        }
        Engine::Object::Destroy(copy);
    }
}

TEST_F(PlatformPiecesTest, ADoorPlatformHidesItsDoorAndTheHeroWalkingInIsReportedOnceItShows) {
    Engine::ObjectTemplates templates;
    Templates::RegisterGameTemplates(templates);
    for (const char* name : {"VikingDoorPlatform", "DesertDoorPlatform", "SciFiDoorPlatform"}) {
        GameObject* copy = Engine::Instantiate(templates.Get(name));
        auto* platform = copy->GetComponent<EquippingPlatformWithBossDoor>();
        ASSERT_NE(platform, nullptr) << name;
        ASSERT_NE(platform->BossDoor(), nullptr) << name;
        EXPECT_FALSE(platform->BossDoor()->GetGameObject()->ActiveSelf()) << name;
        Engine::Object::Destroy(copy);
    }
    GameObject* copy = Engine::Instantiate(templates.Get("VikingDoorPlatform"));
    BossDoor* door = copy->GetComponent<EquippingPlatformWithBossDoor>()->BossDoor();
    // The handler below refers to this counter, so the counter is declared before the subscription
    // and outlives it.
    int entries = 0;
    auto entered = door->OnPlayerEnter.Subscribe([&] { ++entries; });
    // The door is shown before the hero is put on it, since a hidden door reports nobody.
    door->GetGameObject()->SetActive(true);
    // Uses the real hero template instead of a hand-made sphere, so the test also covers whether
    // its colliders and body can set off the door.
    GameObject* hero = Engine::Instantiate(templates.Get(Templates::EquippingPlayerTemplate));
    hero->GetTransform()->SetPosition(door->GetTransform()->Position());
    Steps(2);
    EXPECT_EQ(entries, 1) << "the hero's body reaches the door's trigger";
}

TEST_F(PlatformPiecesTest, TheHeroCarriesABackpackThatItsSphereFeeds) {
    Engine::ObjectTemplates templates;
    Templates::RegisterGameTemplates(templates);
    GameObject* hero = Engine::Instantiate(templates.Get(Templates::EquippingPlayerTemplate));
    // Searched for among the children too, so the test does not depend on which object of the hero
    // holds the backpack.
    auto* backpack = hero->GetComponentInChildren<ResourcesBackpack>();
    ASSERT_NE(backpack, nullptr);
    EXPECT_GT(backpack->CollectionRadius(), 0.0f);
    EXPECT_TRUE(backpack->IsLockCollecting()) << "until the stage starts";
    EXPECT_EQ(hero->Tag(), "Player");
}

} // namespace
} // namespace Core::Environment
