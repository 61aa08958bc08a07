/*
 * Filters SDL mouse, touch and keyboard events into the engine's input queue, remembering what is
 * held so that presses and releases pair up. Mouse and finger share one pointer, and whichever
 * goes down first keeps it until released. Keys go either to the joystick, which reports only
 * changes of direction, or out as single key events. ReleaseAll uses the same held state to send
 * the releases still owed.
 */
#include "engine/backend/sdl/SdlInput.h"

#include "engine/backend/WindowPoint.h"
#include "engine/backend/sdl/SdlKeys.h"

namespace Engine {

// Several keys can be down at once, so the direction is worked out from all of them, and a key
// that leaves it unchanged sends nothing.
void SdlInput::Joystick(KeyCode key, bool down) {
    _joystick.SetKey(key, down);
    Vector2 direction = _joystick.Direction();
    if (direction != _lastDirection) {
        _lastDirection = direction;
        Input::Enqueue(JoystickAxis{direction});
    }
}

// Events that are recognised but ignored, such as a right click, still return true; false means
// the type is not handled here.
bool SdlInput::Handle(const SDL_Event& event, int width, int height) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events; the finger events handle them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            _fingerDown) {
            return true;
        }
        _mouseDown = true;
        _pointer = ScreenPointFromWindowPixel(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y), width, height);
        Input::Enqueue(PointerDown{_pointer});
        return true;
    case SDL_MOUSEMOTION:
        // Moves count only during a press, so hovering sends nothing.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) {
            return true;
        }
        _pointer = ScreenPointFromWindowPixel(static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y), width, height);
        Input::Enqueue(PointerMove{_pointer});
        return true;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was ignored, or already ended by ReleaseAll, is dropped so that no
        // PointerUp comes without a PointerDown.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            !_mouseDown) {
            return true;
        }
        _mouseDown = false;
        _pointer = ScreenPointFromWindowPixel(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y), width, height);
        Input::Enqueue(PointerUp{_pointer});
        return true;
    case SDL_FINGERDOWN:
        if (_fingerDown || _mouseDown) {
            return true;
        }
        _fingerDown = true;
        // Later moves and releases must carry this id, so a second finger cannot drag or end the
        // first one's press.
        _finger = event.tfinger.fingerId;
        // SDL gives finger positions as fractions of the window, so they are scaled to pixels
        // first: 0.5 in a window 800 wide is 400.
        _pointer = ScreenPointFromWindowPixel(event.tfinger.x * static_cast<float>(width),
                                              event.tfinger.y * static_cast<float>(height), width, height);
        Input::Enqueue(PointerDown{_pointer});
        return true;
    case SDL_FINGERMOTION:
        if (!_fingerDown || event.tfinger.fingerId != _finger) {
            return true;
        }
        _pointer = ScreenPointFromWindowPixel(event.tfinger.x * static_cast<float>(width),
                                              event.tfinger.y * static_cast<float>(height), width, height);
        Input::Enqueue(PointerMove{_pointer});
        return true;
    case SDL_FINGERUP:
        if (!_fingerDown || event.tfinger.fingerId != _finger) {
            return true;
        }
        _fingerDown = false;
        _pointer = ScreenPointFromWindowPixel(event.tfinger.x * static_cast<float>(width),
                                              event.tfinger.y * static_cast<float>(height), width, height);
        Input::Enqueue(PointerUp{_pointer});
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // The system's auto-repeat would otherwise look like new presses.
        if (down && event.key.repeat != 0) {
            return true;
        }
        KeyCode key = KeyCodeFromScancode(event.key.keysym.scancode);
        if (key == KeyCode::None) {
            return true;
        }
        // Joystick keys stop here and never produce KeyDown or KeyUp.
        if (KeyJoystick::IsJoystickKey(key)) {
            Joystick(key, down);
            return true;
        }
        auto& held = _held[static_cast<int>(key)];
        // Two physical keys can map to one engine key, and a release can arrive after ReleaseAll.
        // Only a real change of state is passed on.
        if (held == down) {
            return true;
        }
        held = down;
        if (down) {
            Input::Enqueue(KeyDown{key});
        } else {
            Input::Enqueue(KeyUp{key});
        }
        return true;
    }
    default:
        return false;
    }
}

void SdlInput::ReleaseAll() {
    if (_mouseDown || _fingerDown) {
        _mouseDown = _fingerDown = false;
        // No event supplies a position here, so the release uses the last one the pointer had.
        Input::Enqueue(PointerUp{_pointer});
    }
    _joystick.ReleaseAll();
    // Sends the return to centre only if the stick was off it, and keeps _lastDirection in step so
    // the next key press is compared with zero.
    if (_lastDirection != Vector2::Zero()) {
        _lastDirection = Vector2::Zero();
        Input::Enqueue(JoystickAxis{_lastDirection});
    }
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        if (_held[i]) {
            _held[i] = false;
            Input::Enqueue(KeyUp{static_cast<KeyCode>(i)});
        }
    }
}

} // namespace Engine
