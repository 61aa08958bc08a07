/*
 * Checks what happens when solid colliders meet: a moving body is pushed out of static geometry
 * and loses the velocity that points into it, while two bodies only report the contact. Characters
 * are placed near or inside obstacles, driven by a velocity set once or renewed in every
 * FixedUpdate, and stepped. The tests then compare positions, velocities and the logged collision
 * callbacks. Contacts go through enter, stay and exit, and count as touching within a small skin
 * around the surface.
 */
#include "engine/core/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/PhysicsTest.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Lines = std::vector<std::string>;

namespace {

class SolidContactTest : public Orvelle::Testing::PhysicsTest {};

/// Keeps its body moving at one velocity, as the game's movement does every step.
class Walker : public Component {
public:
    explicit Walker(Vector3 velocity) : _velocity(velocity) {}

protected:
    // Contact resolution removes the velocity into a wall, so setting it again each step makes the
    // body press against the wall continuously.
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(_velocity); }

private:
    Vector3 _velocity;
};

} // namespace

TEST_F(SolidContactTest, ABodyIsPushedOutOfAWallAndStopsGoingIntoIt) {
    Box("wall", {2, 0, 0}, {1, 4, 10}); // its face is at x = 1.5
    GameObject* hero = Character("hero", {0, 0, 0});
    hero->GetComponent<Rigidbody>()->SetVelocity({5, 0, 1});
    // One second at 5 m/s would carry the hero to x = 5, through the wall. It stops at x = 1, its
    // radius of 0.5 short of the face at 1.5.
    Steps(50);
    Vector3 at = hero->GetTransform()->Position();
    EXPECT_NEAR(at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 1.0f, 1e-3f); // it slides along the wall
    // Only the part of the velocity that points into the wall is removed; the part along it is
    // kept in full.
    EXPECT_FLOAT_EQ(hero->GetComponent<Rigidbody>()->Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(hero->GetComponent<Rigidbody>()->Velocity().z, 1.0f);
}

struct PenCase {
    float penYaw;
    Vector3 velocity;
};

class PenTest : public SolidContactTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenTest, WalledPlatformKeepsACharacterOnIt) {
    // A 10 × 10 platform with walls on its four sides, turned about y as a whole.
    GameObject* platform = GameObject::Create("platform");
    platform->GetTransform()->SetEulerAngles({0, GetParam().penYaw, 0});
    // Each inner face is at 5.5 - 0.5 = 5. The walls are 12 long, reaching to 6 on both ends, so
    // they overlap at the corners and leave no gap.
    const Vector3 walls[][2] = {{{5.5f, 0, 0}, {1, 3, 12}},
                                {{-5.5f, 0, 0}, {1, 3, 12}},
                                {{0, 0, 5.5f}, {12, 3, 1}},
                                {{0, 0, -5.5f}, {12, 3, 1}}};
    for (const auto& wall : walls) {
        GameObject* w = Box("wall", wall[0], wall[1]);
        // Passing false keeps the wall's values as local ones, so the platform's yaw turns the
        // walls about its centre.
        w->GetTransform()->SetParent(platform->GetTransform(), false);
    }
    GameObject* hero = Character("hero", {0, 0, 0});
    hero->AddComponent<Walker>(GetParam().velocity);
    Steps(150); // 3 s at 6 m/s: far past the walls were they not there

    // Measuring in the platform's own frame lets one limit serve every yaw: the inner face at 5
    // less the hero's radius of 0.5 gives 4.5.
    Vector3 local = platform->GetTransform()->InverseTransformPoint(hero->GetTransform()->Position());
    EXPECT_LE(std::abs(local.x), 4.5f + 1e-3f);
    EXPECT_LE(std::abs(local.z), 4.5f + 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-5f);
}

// The cases cover walking straight at a wall, diagonally into a corner, and at slanted angles
// against turned walls, where a push has both x and z parts.
INSTANTIATE_TEST_SUITE_P(Directions, PenTest,
                         ::testing::Values(PenCase{0, {6, 0, 0}}, PenCase{0, {0, 0, -6}},
                                           PenCase{0, {4.2f, 0, 4.2f}}, PenCase{30, {6, 0, 0}},
                                           PenCase{30, {-4.2f, 0, 4.2f}}, PenCase{-70, {0, 0, 6}},
                                           PenCase{45, {6, 0, 0.5f}}));

TEST_F(SolidContactTest, CollisionStaysWhileTouchingWithinTheSkin) {
    GameObject* wall = Box("wall", {2, 0, 0}, {1, 4, 10});
    GameObject* hero = Character("hero", {0.99f, 0, 0});
    hero->AddComponent<Walker>(Vector3{1, 0, 0});
    Log(wall);
    Log(hero);
    // The hero's side starts at 1.49, just short of the wall at 1.5. The step moves it by 0.02, so
    // it overlaps by 0.01 and is pushed back to x = 1.
    Steps(1);
    EXPECT_EQ(lines, (Lines{"wall.CollisionEnter hero", "hero.CollisionEnter wall"}));
    lines.clear();
    // Pushed out every step, the hero rests against the wall: touching, not overlapping.
    Steps(3);
    // Three steps with two listeners each give six lines, so the contact neither ends nor starts
    // afresh in between.
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back(), "hero.CollisionStay wall");

    const Collision& heard = hero->GetComponent<Orvelle::Testing::ContactLog>()->lastCollision;
    EXPECT_EQ(heard.collider, wall->GetComponent<Collider>());
    // A Collision describes the other side: the hero hears of a wall without a body, while the
    // wall below is given the hero's body and the opposite normal.
    EXPECT_EQ(heard.rigidbody, nullptr);
    EXPECT_NEAR(heard.normal.x, -1.0f, 1e-5f); // from the wall toward the hero
    EXPECT_NEAR(heard.point.x, 1.5f, 1e-3f);
    const Collision& wallHeard = wall->GetComponent<Orvelle::Testing::ContactLog>()->lastCollision;
    EXPECT_EQ(wallHeard.rigidbody, hero->GetComponent<Rigidbody>());
    EXPECT_NEAR(wallHeard.normal.x, 1.0f, 1e-5f);

    // Beyond the skin the contact ends.
    hero->GetComponent<Walker>()->SetEnabled(false);
    // With the walker off, clearing the velocity keeps the hero where it is placed next; at 1 m/s
    // it would move 0.02 toward the wall in the step.
    hero->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    hero->GetTransform()->SetPosition({1.0f - 2 * PhysicsWorld::ContactSkin, 0, 0});
    lines.clear();
    Steps(1);
    EXPECT_EQ(lines, (Lines{"wall.CollisionExit hero", "hero.CollisionExit wall"}));
}

TEST_F(SolidContactTest, TwoBodiesTouchWithoutPushingEachOther) {
    GameObject* monster = Character("monster", {0, 0, 0});
    GameObject* hero = Character("hero", {0.8f, 0, 0});
    Log(monster);
    // The centres are 0.8 apart and the radii add up to 1.0, so the two overlap by 0.2 throughout
    // and are still left where they are.
    Steps(2);
    EXPECT_EQ(lines, (Lines{"monster.CollisionEnter hero", "monster.CollisionStay hero"}));
    EXPECT_FLOAT_EQ(hero->GetTransform()->Position().x, 0.8f);
    EXPECT_FLOAT_EQ(monster->GetTransform()->Position().x, 0.0f);
}

TEST_F(SolidContactTest, AKinematicBodyIsNeitherMovedNorPushedButStillMeetsThings) {
    Box("wall", {0, 0, 0}, {2, 2, 2});
    GameObject* ghost = Character("ghost", {0.5f, 0, 0});
    auto* body = ghost->GetComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetVelocity({3, 0, 0});
    // A kinematic body keeps the velocity it is given but ignores forces, so this leaves 3 and not
    // 103. Nor is the velocity applied: two steps of it would have moved the ghost to 0.62.
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Log(ghost);
    Steps(2);
    EXPECT_EQ(ghost->GetTransform()->Position(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(body->Velocity(), Vector3(3, 0, 0));
    EXPECT_EQ(lines, (Lines{"ghost.CollisionEnter wall", "ghost.CollisionStay wall"}));
}
