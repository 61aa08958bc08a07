/*
 * Checks how a Rigidbody turns velocity, forces, mass and constraints into movement over fixed
 * steps of 0.02 s. Tests set up a body, run a number of steps and compare its position or velocity
 * with values worked out by hand. Within a step FixedUpdate runs first and the bodies move
 * afterwards, so a velocity set in a callback counts at once. Forces change the velocity as soon
 * as they are added, so the force tests need no step at all.
 */
#include "engine/core/Time.h"
#include "support/PhysicsTest.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RigidbodyTest : public Orvelle::Testing::PhysicsTest {};

/// Sets a velocity in its first FixedUpdate and notes where its body was each time.
class Driver : public Component {
public:
    Vector3 velocity;
    std::vector<float> seenX;

protected:
    void FixedUpdate() override {
        // The position is noted before the velocity is set, so the first entry is the starting
        // point and the second shows what one step did.
        seenX.push_back(GetTransform()->Position().x);
        if (seenX.size() == 1) {
            GetComponent<Rigidbody>()->SetVelocity(velocity);
        }
    }
};

} // namespace

TEST_F(RigidbodyTest, ABodyMovingAtVForOneSecondTravelsVMetresIn50Steps) {
    GameObject* ball = Sphere("ball", {1, 2, 3}, 0.5f);
    ball->AddComponent<Rigidbody>()->SetVelocity({3, -1.5f, -2});
    // 50 steps of 0.02 s make one second, so the ball should move by exactly its velocity: x 1 +
    // 3, y 2 - 1.5, z 3 - 2. Gravity or damping would upset these sums.
    Steps(50);
    Vector3 at = ball->GetTransform()->Position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 1.0f, 1e-4f);
    EXPECT_NEAR(Time::FixedDeltaTime(), 0.02f, 1e-7f);
}

TEST_F(RigidbodyTest, TheStepMovesBodiesAfterFixedUpdate) {
    GameObject* ball = Sphere("ball", {0, 0, 0}, 0.5f);
    ball->AddComponent<Rigidbody>();
    auto* driver = ball->AddComponent<Driver>();
    driver->velocity = {10, 0, 0};
    Steps(2);
    // The velocity set in the first FixedUpdate already moved the body in that same step.
    ASSERT_EQ(driver->seenX.size(), 2u);
    EXPECT_FLOAT_EQ(driver->seenX[0], 0.0f);
    // One step at 10 m/s covers 10 * 0.02 = 0.2. Had the body moved before FixedUpdate, this would
    // still be 0.
    EXPECT_NEAR(driver->seenX[1], 0.2f, 1e-6f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedChange; // for a force of 10 along x
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, AddForceChangesTheVelocityAsItsModeSays) {
    auto* body = GameObject::Create("body")->AddComponent<Rigidbody>();
    body->SetMass(GetParam().mass);
    body->SetVelocity({1, 0, 0});
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_NEAR(body->Velocity().x, 1.0f + GetParam().expectedChange, 1e-5f);
    // A second push adds the same amount again, which shows that forces accumulate and do not
    // replace the velocity. For Impulse it goes 1, 3.5, 6.
    body->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_NEAR(body->Velocity().x, 1.0f + 2 * GetParam().expectedChange, 1e-5f);
}

// For a push of 10 on mass 4: VelocityChange ignores mass and time (10), Impulse divides by mass
// (10 / 4 = 2.5), Force also multiplies by the step (2.5 * 0.02 = 0.05), and Acceleration uses the
// step but not the mass (10 * 0.02 = 0.2).
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::VelocityChange, 4.0f, 10.0f},
                                           ForceCase{ForceMode::Impulse, 4.0f, 2.5f},
                                           ForceCase{ForceMode::Force, 4.0f, 0.05f},
                                           ForceCase{ForceMode::Acceleration, 4.0f, 0.2f}));

TEST_F(RigidbodyTest, MassStaysAboveZero) {
    auto* body = GameObject::Create("body")->AddComponent<Rigidbody>();
    // NaN needs its own case because any ordered comparison with it is false, so a plain "mass <=
    // 0" test would let it through.
    for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        body->SetMass(bad);
        EXPECT_GT(body->Mass(), 0.0f) << bad;
    }
}

TEST_F(RigidbodyTest, AFrozenAxisDoesNotMove) {
    GameObject* ball = Sphere("ball", {0, 1, 0}, 0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    body->SetVelocity({1, 5, 0});
    // Nor is it pushed along it: a floor under the ball would push it up.
    Box("floor", {0, 0, 0}, {20, 1.2f, 20});
    // The ball's bottom is at 0.5 and the floor's top at 0.6, so they overlap by 0.1 the whole
    // time. The free x axis still moves 10 * 0.02 * 1 = 0.2.
    Steps(10);
    EXPECT_FLOAT_EQ(ball->GetTransform()->Position().y, 1.0f);
    EXPECT_NEAR(ball->GetTransform()->Position().x, 0.2f, 1e-5f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, ADisabledBodyStandsStillAndItsCollidersAreStatic) {
    GameObject* ball = Sphere("ball", {0, 0, 0}, 0.5f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetVelocity({1, 0, 0});
    body->SetEnabled(false);
    Steps(5);
    EXPECT_EQ(ball->GetTransform()->Position(), Vector3(0, 0, 0));
    // While the body is disabled its collider reports no attached body, and enabling it again
    // restores the link without a step in between.
    EXPECT_EQ(ball->GetComponent<Collider>()->AttachedRigidbody(), nullptr);
    body->SetEnabled(true);
    EXPECT_EQ(ball->GetComponent<Collider>()->AttachedRigidbody(), body);
}
