/*
 * Keeps one held flag per key and reads the flags in pairs to get a direction. Way number w owns
 * slots 2w and 2w + 1, so Slot and the Way enum must keep the same order.
 */
#include "engine/backend/KeyJoystick.h"

namespace Engine {

namespace {
int Slot(KeyCode key) {
    switch (key) {
    case KeyCode::UpArrow:
        return 0;
    case KeyCode::W:
        return 1;
    case KeyCode::DownArrow:
        return 2;
    case KeyCode::S:
        return 3;
    case KeyCode::LeftArrow:
        return 4;
    case KeyCode::A:
        return 5;
    case KeyCode::RightArrow:
        return 6;
    case KeyCode::D:
        return 7;
    default:
        return -1;
    }
}
} // namespace

bool KeyJoystick::IsJoystickKey(KeyCode key) {
    return Slot(key) >= 0;
}

bool KeyJoystick::SetKey(KeyCode key, bool down) {
    int slot = Slot(key);
    if (slot < 0) {
        return false;
    }
    _held[static_cast<size_t>(slot)] = down;
    return true;
}

Vector2 KeyJoystick::Direction() const {
    // Left is 2, so it reads slots 4 and 5, the left arrow and A.
    auto pushed = [&](Way way) {
        return _held[static_cast<size_t>(way * 2)] || _held[static_cast<size_t>(way * 2 + 1)];
    };
    Vector2 d{(pushed(Right) ? 1.0f : 0.0f) - (pushed(Left) ? 1.0f : 0.0f),
              (pushed(Up) ? 1.0f : 0.0f) - (pushed(Down) ? 1.0f : 0.0f)};
    return d.Normalized();
}

} // namespace Engine
