/*
 * Collects input events in a queue and turns them into per-frame state. Enqueue appends under a
 * mutex; BeginFrame takes the whole batch, clears the one-frame flags and replays the events in
 * order. The getters then read the result without locking, so they belong on the thread that runs
 * BeginFrame. Everything lives in one shared InputState, which Reset returns to its starting
 * values.
 */
#include "engine/core/Input.h"

#include <array>
#include <mutex>
#include <string>

namespace Engine {

namespace {
constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);

struct InputState {
    // Guards the queue alone; the other fields are read and written without it during a frame.
    std::mutex queueMutex;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frameEvents;
    // Held lasts from one frame to the next until a KeyUp arrives, while down and up describe a
    // single frame.
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> down{};
    std::array<bool, KeyCount> up{};
    bool pointerPressed = false;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointer;
    Vector2 joystick;
    bool multiTouch = true;
};

InputState& State() {
    // Built on first use, so an event can be queued before any other setup has run.
    static InputState state;
    return state;
}

// The position of a name is the numeric value of its KeyCode, so both lists must keep the same
// order. A key added to the enum without a name here would leave an empty entry at the end and
// shift the names after it.
constexpr std::array<std::string_view, KeyCount> Names = {
    "None",      "Escape",     "Return", "Space",  "Backspace", "Tab",    "Backquote", "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "A",      "B",      "C",         "D",      "E",         "F",       "G",
    "H",         "I",          "J",      "K",      "L",         "M",      "N",         "O",       "P",
    "Q",         "R",          "S",      "T",      "U",         "V",      "W",         "X",       "Y",
    "Z",         "Alpha0",     "Alpha1", "Alpha2", "Alpha3",    "Alpha4", "Alpha5",    "Alpha6",  "Alpha7",
    "Alpha8",    "Alpha9",     "F1",     "F2",     "F3",        "F4",     "F5",        "F6",      "F7",
    "F8",        "F9",         "F10",    "F11",    "F12"};

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}
} // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // Starts at 1 because "None" and an unknown name give the same result anyway. The match is
    // exact, including case.
    for (size_t i = 1; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<KeyCode>(i);
        }
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    size_t i = Index(key);
    // KeyCode::Count and values beyond it fall back to "None" instead of reading past the table.
    return i < Names.size() ? Names[i] : "None";
}

void Input::Enqueue(InputEvent event) {
    std::lock_guard lock(State().queueMutex);
    State().queue.push_back(event);
}

bool Input::GetKey(KeyCode key) {
    // The key indexes the table directly, so it must be below KeyCode::Count; the same holds for
    // the two getters that follow.
    return State().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return State().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return State().up[Index(key)];
}
bool Input::PointerPressed() {
    return State().pointerPressed;
}
bool Input::PointerDownThisFrame() {
    return State().pointerDown;
}
bool Input::PointerUpThisFrame() {
    return State().pointerUp;
}
Vector2 Input::PointerPosition() {
    return State().pointer;
}
Vector2 Input::JoystickDirection() {
    return State().joystick;
}
bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}
const std::vector<InputEvent>& Input::FrameEvents() {
    return State().frameEvents;
}

void Input::BeginFrame() {
    InputState& s = State();
    {
        // The lock covers just the swap, so a thread calling Enqueue does not wait for the replay.
        // After the swap the queue holds last frame's events, hence the clear; events arriving
        // later wait for the next frame.
        std::lock_guard lock(s.queueMutex);
        s.frameEvents.swap(s.queue);
        s.queue.clear();
    }
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = false;
    s.pointerUp = false;
    for (const InputEvent& event : s.frameEvents) {
        // A press and release within one batch leave both one-frame flags set and the key or
        // pointer not held, so a quick tap is still seen.
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, PointerDown>) {
                    s.pointerPressed = true;
                    s.pointerDown = true;
                    s.pointer = e.position;
                } else if constexpr (std::is_same_v<E, PointerMove>) {
                    s.pointer = e.position;
                } else if constexpr (std::is_same_v<E, PointerUp>) {
                    s.pointerPressed = false;
                    s.pointerUp = true;
                    s.pointer = e.position;
                } else if constexpr (std::is_same_v<E, KeyDown>) {
                    // A repeated KeyDown for a key already held is not a new press: two in a row
                    // with no KeyUp between set the down flag once, for the first.
                    if (!s.held[Index(e.key)]) {
                        s.down[Index(e.key)] = true;
                    }
                    s.held[Index(e.key)] = true;
                } else if constexpr (std::is_same_v<E, KeyUp>) {
                    // A KeyUp for a key that was not held, such as one arriving after Reset, does
                    // not count as a release.
                    if (s.held[Index(e.key)]) {
                        s.up[Index(e.key)] = true;
                    }
                    s.held[Index(e.key)] = false;
                } else if constexpr (std::is_same_v<E, JoystickAxis>) {
                    // Stays in force in later frames until another JoystickAxis event replaces it.
                    s.joystick = e.direction;
                }
            },
            event);
    }
}

void Input::Reset() {
    InputState& s = State();
    // Events still waiting are dropped too, so input queued before the reset cannot show up in the
    // next frame.
    std::lock_guard lock(s.queueMutex);
    s.queue.clear();
    s.frameEvents.clear();
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.pointerPressed = s.pointerDown = s.pointerUp = false;
    s.pointer = {};
    s.joystick = {};
    s.multiTouch = true;
}

} // namespace Engine
