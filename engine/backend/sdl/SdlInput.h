#pragma once

#include "engine/backend/KeyJoystick.h"

#include <SDL.h>

namespace Engine {

/// Turns SDL events into engine input events: the mouse's left button or the first finger is the
/// one pointer, the joystick keys feed the virtual joystick, other named keys pass through.
/// Positions are converted to screen points (origin bottom-left, y up).
class SdlInput {
public:
    /// Handles one event; false when it is not an input event.
    bool Handle(const SDL_Event& event, int width, int height);
    /// Lets go of the pointer and every key (the window lost focus).
    void ReleaseAll();

private:
    void Joystick(KeyCode key, bool down);

    KeyJoystick _joystick;
    Vector2 _lastDirection;
    bool _mouseDown = false;
    bool _fingerDown = false;
    SDL_FingerID _finger = 0;
    Vector2 _pointer;
    bool _held[static_cast<int>(KeyCode::Count)] = {};
};

} // namespace Engine
