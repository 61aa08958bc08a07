#pragma once

#include "engine/core/Input.h"
#include "engine/core/Vector2.h"

#include <array>

namespace Engine {

/// The virtual joystick on the keyboard: the arrow keys and W, A, S, D. Opposite keys cancel,
/// and a diagonal is as long as a straight push (unit length).
class KeyJoystick {
public:
    [[nodiscard]] static bool IsJoystickKey(KeyCode key);

    /// Records a joystick key going down or up; false (and nothing recorded) for any other key.
    bool SetKey(KeyCode key, bool down);
    /// Lets go of every key (the window lost the keyboard).
    void ReleaseAll() { _held.fill(false); }
    [[nodiscard]] Vector2 Direction() const;

private:
    enum Way { Up, Down, Left, Right };
    // Each way has two keys (arrow and letter); a way is pushed while either is held.
    std::array<bool, 8> _held{};
};

} // namespace Engine
