/*
 * Checks two small input conversions that need no window. KeyJoystick turns held movement keys
 * into a direction of length one or zero, and ScreenPointFromWindowPixel turns window pixels
 * counted from the top into screen points counted from the bottom.
 */
#include "engine/backend/KeyJoystick.h"
#include "engine/backend/WindowPoint.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

TEST(KeyJoystickTest, HeldKeysGiveAUnitDirection) {
    // Up and right together give (1, 1), of length sqrt(2). Scaled to length 1, each part is
    // sqrt(0.5), about 0.707, so diagonals are no faster.
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* what;
        std::vector<KeyCode> held;
        Vector2 direction;
    };
    const Case cases[] = {
        {"nothing", {}, {0, 0}},
        {"up arrow", {KeyCode::UpArrow}, {0, 1}},
        {"W", {KeyCode::W}, {0, 1}},
        {"S", {KeyCode::S}, {0, -1}},
        {"A", {KeyCode::A}, {-1, 0}},
        {"right arrow", {KeyCode::RightArrow}, {1, 0}},
        {"diagonal", {KeyCode::W, KeyCode::D}, {d, d}},
        {"mixed keys, same way", {KeyCode::RightArrow, KeyCode::D}, {1, 0}},
        {"opposites cancel", {KeyCode::LeftArrow, KeyCode::D}, {0, 0}},
        {"opposites cancel, the other axis stays", {KeyCode::W, KeyCode::S, KeyCode::A}, {-1, 0}},
    };
    for (const Case& c : cases) {
        KeyJoystick stick;
        for (KeyCode key : c.held) {
            // The return value tells whether the key belongs to the stick.
            EXPECT_TRUE(stick.SetKey(key, true)) << c.what;
        }
        EXPECT_NEAR(stick.Direction().x, c.direction.x, 1e-6f) << c.what;
        EXPECT_NEAR(stick.Direction().y, c.direction.y, 1e-6f) << c.what;
    }
}

TEST(KeyJoystickTest, ReleasingAndOtherKeys) {
    KeyJoystick stick;
    stick.SetKey(KeyCode::UpArrow, true);
    stick.SetKey(KeyCode::W, true);
    // Keys are tracked one by one, not by direction, so letting go of W must not cancel the arrow.
    stick.SetKey(KeyCode::W, false);
    EXPECT_EQ(stick.Direction(), (Vector2{0, 1})) << "the arrow still holds the way";
    EXPECT_FALSE(stick.SetKey(KeyCode::Escape, true));
    EXPECT_FALSE(KeyJoystick::IsJoystickKey(KeyCode::Space));
    // The arrow was never released, so this has to clear keys that are still marked as held.
    stick.ReleaseAll();
    EXPECT_EQ(stick.Direction(), Vector2::Zero());
}

TEST(WindowPointTest, TopLeftPixelsBecomeBottomLeftScreenPoints) {
    struct Case {
        float x, y;
        Vector2 screen;
    };
    // y becomes height - 1 - y, so row 480 of 960 gives 479. Results are then held inside the
    // screen: row 2000 would give -1041 and becomes 0, as does x = -5. Fractions are kept, as
    // 270.5 shows.
    const Case cases[] = {
        {0, 0, {0, 959}},       // the top row
        {0, 959, {0, 0}},       // the bottom row
        {539, 480, {539, 479}}, // right edge
        {-5, 2000, {0, 0}},     // outside the window: kept on the screen
        {270.5f, 100, {270.5f, 859}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenPointFromWindowPixel(c.x, c.y, 540, 960), c.screen) << c.x << "," << c.y;
    }
}
