#include "engine/ui/FloatingJoystick.h"

#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"
#include "support/UiTestHelpers.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float Radius = 110.0f; // half the default background

class FloatingJoystickTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // The touch area: the lower half of the screen.
        area = MakeRect("Area", T(canvas), 0, 0, 1080, 960);
        stick = FloatingJoystick::Create("Joystick", area, {});
        stick->Pressed.SubscribeForever([this] { ++pressed; });
        stick->Released.SubscribeForever([this] { ++released; });
        Tick();
    }
    void Send(InputEvent e) {
        Input::Enqueue(e);
        Tick();
    }
    bool Shown() const { return stick->Background()->GetGameObject()->ActiveSelf(); }

    Canvas* canvas = nullptr;
    RectTransform* area = nullptr;
    FloatingJoystick* stick = nullptr;
    int pressed = 0;
    int released = 0;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(FloatingJoystickTest, AppearsWhereTheFingerGoesDownAndHidesWhenLifted) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(stick->IsHeld());

    Send(PointerDown{{300, 500}});
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(stick->IsHeld());
    ExpectNear(stick->Background()->GetScreenPosition(), {300, 500});
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_EQ(pressed, 1);

    Send(PointerMove{{355, 500}});
    Send(PointerUp{{355, 500}});
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_EQ(stick->Handle()->AnchoredPosition(), Vector2::Zero());
    EXPECT_EQ(released, 1);

    // The next press shows it at its own place.
    Send(PointerDown{{800, 200}});
    ExpectNear(stick->Background()->GetScreenPosition(), {800, 200});
    EXPECT_EQ(pressed, 2);
}

TEST_F(FloatingJoystickTest, DirectionIsTheHandleOffsetOverTheRadiusAndNeverLongerThanOne) {
    struct Case {
        Vector2 offset; // from where the finger went down, in pixels
        Vector2 direction;
    };
    const Case cases[] = {
        {{55, 0}, {0.5f, 0}},       // half way right
        {{33, 44}, {0.3f, 0.4f}},   // inside: kept as it is
        {{0, -220}, {0, -1}},       // past the rim: clamped to it
        {{300, 400}, {0.6f, 0.8f}}, // past the rim on a diagonal: length 1
        {{-5000, 0}, {-1, 0}},      // far off the touch area: still held, still clamped
    };
    const Vector2 down{500, 480};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        Send(PointerDown{down});
        Send(PointerMove{down + c.offset});
        ExpectNear(stick->Direction(), c.direction);
        EXPECT_NEAR(stick->Horizontal(), c.direction.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.direction.y, 1e-4f);
        EXPECT_LE(stick->Direction().Magnitude(), 1.0f + 1e-6f);
        ExpectNear(stick->Handle()->AnchoredPosition(), c.direction * Radius);
        Send(PointerUp{down + c.offset});
    }
    EXPECT_EQ(pressed, 5);
    EXPECT_EQ(released, 5);
}

TEST_F(FloatingJoystickTest, PressOutsideTheTouchAreaIsIgnored) {
    Send(PointerDown{{500, 1500}}); // the upper half
    Send(PointerMove{{600, 1500}});
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_EQ(pressed, 0);
}

TEST_F(FloatingJoystickTest, KeysAndScriptPushTheSameStick) {
    const Vector2 rest = stick->Background()->AnchoredPosition();
    Send(JoystickAxis{{1, 1}}); // a script may give both axes at 1: kept to length 1
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(stick->Background()->AnchoredPosition(), rest);
    const float d = std::sqrt(0.5f);
    ExpectNear(stick->Direction(), {d, d});
    EXPECT_EQ(pressed, 1);

    Send(JoystickAxis{{-0.5f, 0}}); // a change of push is no new press
    ExpectNear(stick->Direction(), {-0.5f, 0});
    ExpectNear(stick->Handle()->AnchoredPosition(), {-0.5f * Radius, 0});
    EXPECT_EQ(pressed, 1);

    Send(JoystickAxis{{0, 0}});
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(released, 1);
}

TEST_F(FloatingJoystickTest, FingerWinsOverAPushAndOneHoldIsOnePress) {
    Send(JoystickAxis{{1, 0}});
    Send(PointerDown{{500, 500}});
    Send(PointerMove{{500, 610}});
    ExpectNear(stick->Direction(), {0, 1});
    ExpectNear(stick->Background()->GetScreenPosition(), {500, 500});
    EXPECT_EQ(pressed, 1);

    Send(JoystickAxis{{-1, 0}}); // ignored while the finger holds it
    ExpectNear(stick->Direction(), {0, 1});

    Send(PointerUp{{500, 610}});
    EXPECT_EQ(released, 1);
    EXPECT_EQ(stick->Direction(), Vector2::Zero()); // the push still held waits for a change
    Send(JoystickAxis{{0, -1}});
    ExpectNear(stick->Direction(), {0, -1});
    EXPECT_EQ(pressed, 2);
}

TEST_F(FloatingJoystickTest, LettingGoFromCodeRecentresUntilTheInputChanges) {
    // A push still held stays ignored until it changes.
    Send(JoystickAxis{{0, 1}});
    PointerEventData release;
    stick->OnPointerUp(release);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_EQ(released, 1);
    Tick(3);
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    Send(JoystickAxis{{1, 0}});
    ExpectNear(stick->Direction(), {1, 0});
    Send(JoystickAxis{{0, 0}});
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(released, 2);

    // A finger still down: its drags and its lift do nothing more.
    Send(PointerDown{{500, 500}});
    Send(PointerMove{{560, 500}});
    stick->OnPointerUp(release);
    EXPECT_EQ(released, 3);
    Send(PointerMove{{600, 500}});
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_FALSE(Shown());
    Send(PointerUp{{600, 500}});
    EXPECT_EQ(released, 3);
    stick->OnPointerUp(release); // letting go of a stick nobody holds raises nothing
    EXPECT_EQ(released, 3);
}

TEST_F(FloatingJoystickTest, DisablingLetsGoAndAPushStillHeldTakesItWhenEnabledAgain) {
    Send(JoystickAxis{{0, 1}});
    stick->GetGameObject()->SetActive(false);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    EXPECT_EQ(released, 1);
    Tick();
    EXPECT_FALSE(stick->IsHeld());

    stick->GetGameObject()->SetActive(true);
    Tick();
    ExpectNear(stick->Direction(), {0, 1});
    EXPECT_EQ(pressed, 2);
}

TEST_F(FloatingJoystickTest, StickWithoutRadiusGivesNoDirection) {
    stick->Background()->SetSizeDelta(Vector2::Zero());
    Send(PointerDown{{500, 500}});
    Send(PointerMove{{600, 500}});
    EXPECT_EQ(stick->Direction(), Vector2::Zero());
    stick->SetRadius(50.0f);
    Send(PointerMove{{525, 500}});
    ExpectNear(stick->Direction(), {0.5f, 0});
}

} // namespace
