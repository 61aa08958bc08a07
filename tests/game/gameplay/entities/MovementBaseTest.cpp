/*
 * Tests how a hero turns, moves and stops, using the stick-driven PlayerMovement on a real body.
 * The fixture gives the movement its body but leaves out Init, so each test picks its own speed
 * and rotation. Results are read in three places: the transform's facing, the body's velocity and
 * the speeds sent to the recording animator. Stick input enters through the events of FakeInput,
 * which the test fires itself.
 */
#include "game/gameplay/entities/MovementBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/entities/player/PlayerMovement.h"
#include "game/gameplay/input/IPlayerMovementInput.h"
#include "support/EngineTest.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace Core::Entities;
using Engine::Vector3;

namespace {

// EnableAnimator is overridden to record its argument, so a test can check when the animator is
// frozen without a real one.
class RecordingAnimator : public AnimatorInterlayer {
public:
    void PlayAttack(std::function<void()>) override {}
    void InterruptAttack() override {}
    void SetSpeed(float speed) override { speeds.push_back(speed); }
    void EnableAnimator(bool isEnable) override { enables.push_back(isEnable); }

    std::vector<float> speeds;
    std::vector<bool> enables;
};

// The events are public so that a test can raise them by calling them, as a real stick would.
class FakeInput : public Core::Input::IPlayerMovementInput {
public:
    [[nodiscard]] bool CanControl() const override { return true; }
    void SetCanControl(bool) override {}
    [[nodiscard]] Engine::Event<>& OnPointerDown() override { return pointerDown; }
    [[nodiscard]] Engine::Event<Engine::Vector2>& MoveDirectionChanged() override { return moved; }

    Engine::Event<> pointerDown;
    Engine::Event<Engine::Vector2> moved;
};

/// A hero facing +Z with a body, a recording animator and the stick-driven movement.
class MovementBaseTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* hero = Engine::GameObject::Create("Hero");
        body = hero->AddComponent<Engine::Rigidbody>();
        animator = hero->AddComponent<RecordingAnimator>();
        movement = hero->AddComponent<Player::PlayerMovement>();
        movement->SetRigidbody(body);
    }

    Engine::Rigidbody* body = nullptr;
    RecordingAnimator* animator = nullptr;
    Player::PlayerMovement* movement = nullptr;
};

// Without Init there is no speed or animator to use, so Move must return without touching either.
TEST_F(MovementBaseTest, MovingBeforeInitChangesNothing) {
    movement->Move({1, 0, 0});
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    EXPECT_TRUE(animator->speeds.empty());
}

// facing is the unit vector expected after one move, and the expected velocity is that vector
// times the speed.
struct TurnCase {
    const char* name;
    float rotationSpeed;
    Vector3 facing;
};

// The hero moves where it faces after the turn, not where it was told to go. Half a turn from +Z
// towards +X gives about (0.707, 0, 0.707), so at speed 4 each axis gets about 2.83. The direction
// has length 2, yet the speed stays 4, so length does not count. A fraction above 1 must not turn
// past the target.
TEST_F(MovementBaseTest, TheHeroTurnsByItsRotationFractionAndMovesTheWayItFaces) {
    const float half = std::sqrt(0.5f);
    const TurnCase cases[] = {
        {"at once", 1.0f, {1, 0, 0}},
        {"halfway", 0.5f, {half, 0, half}},
        {"clamped above 1", 3.0f, {1, 0, 0}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves the hero turned, so the start has to be set again.
        movement->GetTransform()->SetForward({0, 0, 1});
        movement->Init(animator, 4.0f, c.rotationSpeed);
        movement->Move({2, 0, 0});

        const Vector3 forward = movement->GetTransform()->Forward();
        EXPECT_NEAR(forward.x, c.facing.x, 1e-4f);
        EXPECT_NEAR(forward.z, c.facing.z, 1e-4f);
        EXPECT_NEAR(body->Velocity().x, c.facing.x * 4.0f, 1e-3f);
        EXPECT_NEAR(body->Velocity().z, c.facing.z * 4.0f, 1e-3f);
        EXPECT_NEAR(animator->speeds.back(), 4.0f, 1e-3f);
    }
}

// Three ways to stop must end the same way: no velocity, an animator speed of 0 and IsMoving
// false. The last two take effect in the Move that follows them.
TEST_F(MovementBaseTest, AZeroDirectionPauseOrTheSwitchStopTheBodyAndTheAnimatorSpeed) {
    movement->Init(animator, 3.0f, 1.0f);
    const std::function<void()> stoppers[] = {
        [&] { movement->Move(Vector3::Zero()); },
        [&] {
            movement->SetPause(true);
            movement->Move({1, 0, 0});
        },
        [&] {
            movement->SetCanMove(false);
            movement->Move({1, 0, 0});
        },
    };
    for (const auto& stop : stoppers) {
        // Undoes what the stopper before left behind, so the hero can move again first.
        movement->SetPause(false);
        movement->SetCanMove(true);
        movement->Move({0, 0, 1});
        ASSERT_TRUE(movement->IsMoving());
        stop();
        EXPECT_EQ(body->Velocity(), Vector3::Zero());
        EXPECT_EQ(animator->speeds.back(), 0.0f);
        EXPECT_FALSE(movement->IsMoving());
    }
    // One entry for each SetPause: false in round one, false and true in round two, false in round
    // three. The move switch adds none.
    EXPECT_EQ(animator->enables, (std::vector<bool>{true, true, false, true})) << "frozen only while paused";
    // The switch is still off here from the third stopper.
    movement->SetPause(true);
    movement->SetPause(false);
    EXPECT_FALSE(movement->CanMove()) << "unpausing leaves the switch off";
}

// The limit itself still counts as standing, so the comparison must be strict. IsMoving works from
// the body's velocity and needs no Init.
TEST_F(MovementBaseTest, StandingStillIsASpeedOfAtMostTheThreshold) {
    body->SetVelocity({MovementBase::CONST_MIN_VALUE, 0, 0});
    EXPECT_FALSE(movement->IsMoving());
    body->SetVelocity({MovementBase::CONST_MIN_VALUE * 1.5f, 0, 0});
    EXPECT_TRUE(movement->IsMoving());
}

// The stick's vertical axis becomes world Z. A stick pushed half way still gives the full speed of
// 2, and a tilt of 0.000001 is treated as centred.
TEST_F(MovementBaseTest, TheStickMovesTheHeroAlongTheGroundAndACentredStickStopsIt) {
    FakeInput input;
    movement->SetInput(input);
    movement->Init(animator, 2.0f, 1.0f);

    input.moved(Engine::Vector2{0.0f, -0.5f});
    EXPECT_NEAR(body->Velocity().z, -2.0f, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-6f);

    input.moved(Engine::Vector2{0.000001f, 0.0f});
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
}

} // namespace
