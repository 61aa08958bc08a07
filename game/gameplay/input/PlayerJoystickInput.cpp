/*
 * Turns the engine's joystick direction into two events: one when the stick leaves the centre, one
 * with the normalised direction. Update runs the touch check first, so a new touch is announced
 * before that frame's direction.
 */
#include "game/gameplay/input/PlayerJoystickInput.h"

#include "engine/core/Input.h"

#include <cmath>

namespace Core::Input {

void PlayerJoystickInput::Update() {
    const bool touching = Engine::Input::JoystickDirection().SqrMagnitude() > 0.0f;
    if (touching && !_touching) {
        _touching = true;
        _onPointerDown.Raise();
    } else if (!touching) {
        _touching = false;
    }
    Tick();
}

void PlayerJoystickInput::Tick() {
    if (!_canControl || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    const Engine::Vector2 direction = Engine::Input::JoystickDirection();
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Lengths up to 1e-5 count as centred, which avoids dividing by almost nothing; (3, 4) has
    // length 5 and goes out as (0.6, 0.8).
    _moveDirectionChanged.Raise(length > 1e-5f ? direction / length : Engine::Vector2());
}

void PlayerJoystickInput::SetPause(bool pause) {
    _canControl = !pause;
    if (pause) {
        _touching = false;
    }
}

void PlayerJoystickInput::Dispose() {
    _onPointerDown.Clear();
    _moveDirectionChanged.Clear();
}

} // namespace Core::Input
