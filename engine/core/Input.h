#pragma once

#include "engine/core/Vector2.h"

#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Backquote,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// The key named as in scripts ("Escape", "W", "F12", "UpArrow"), or None.
[[nodiscard]] KeyCode KeyCodeFromName(std::string_view name);
[[nodiscard]] std::string_view KeyCodeName(KeyCode key);

// Input events, in screen pixels (origin bottom-left, y up). The backend or a script queues them.
struct PointerDown {
    Vector2 position;
};
struct PointerMove {
    Vector2 position;
};
struct PointerUp {
    Vector2 position;
};
struct KeyDown {
    KeyCode key;
};
struct KeyUp {
    KeyCode key;
};
/// A direction for the on-screen joystick, each axis in [-1, 1] (keys or a script).
struct JoystickAxis {
    Vector2 direction;
};
using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, JoystickAxis>;

/// The state of keys, the pointer and the virtual joystick for the current frame. Events queued
/// between frames are applied at the start of the next frame, in order.
class Input {
public:
    static void Enqueue(InputEvent event);

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);

    /// The single pointer (mouse or first touch).
    [[nodiscard]] static bool PointerPressed();
    [[nodiscard]] static bool PointerDownThisFrame();
    [[nodiscard]] static bool PointerUpThisFrame();
    [[nodiscard]] static Vector2 PointerPosition();

    /// The push the keys or a script give the on-screen joystick; zero when none. Game code reads
    /// the stick itself (FloatingJoystick::Direction), which adds the finger.
    [[nodiscard]] static Vector2 JoystickDirection();

    [[nodiscard]] static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// The events applied this frame, in order (the UI reads the pointer ones).
    [[nodiscard]] static const std::vector<InputEvent>& FrameEvents();

    // Driven by the runtime.
    static void BeginFrame();
    static void Reset();
};

} // namespace Engine
