/*
 * Turns script commands into input events in two stages. When a command is read, its handler
 * checks the arguments, throws ScriptCommandError if they are wrong, and otherwise returns an
 * action; running that action queues the events or quits. Bad numbers and key names therefore fail
 * before their action exists, while an object path can only fail when its action runs.
 */
#include "engine/scripting/EngineScriptCommands.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// The whole word has to be a number: "12" and "1e3" pass, while "12px", "+5" and an empty word do
// not. from_chars also accepts "inf" and "nan", hence the finite test, and the 1e9 limit keeps the
// cast to float well in range.
std::optional<float> ReadNumber(const std::string& word) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        std::fabs(value) > 1e9) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

void ExpectCount(const ScriptCommand& command, size_t count, const char* usage) {
    if (command.arguments.size() != count) {
        throw ScriptCommandError(std::string("usage: ") + usage);
    }
}

// Reads arguments[index] without a bounds check, so callers check the count first, as Point does
// with ExpectCount.
float Number(const ScriptCommand& command, size_t index, const char* usage) {
    std::optional<float> value = ReadNumber(command.arguments[index]);
    if (!value) {
        throw ScriptCommandError("'" + command.arguments[index] + "' is not a number (usage: " + usage + ")");
    }
    return *value;
}

Vector2 Point(const ScriptCommand& command, const char* usage) {
    ExpectCount(command, 2, usage);
    // Braces evaluate left to right, so when both words are bad the error names X.
    return {Number(command, 0, usage), Number(command, 1, usage)};
}

// Unlike Point this never throws, which lets "tap" choose between a point and a path.
bool IsPoint(const ScriptCommand& command) {
    return command.arguments.size() == 2 && ReadNumber(command.arguments[0]) &&
           ReadNumber(command.arguments[1]);
}

KeyCode Key(const ScriptCommand& command, const char* usage) {
    ExpectCount(command, 1, usage);
    KeyCode key = KeyCodeFromName(command.arguments[0]);
    // None doubles as the "no such name" result, so it can never be pressed from a script.
    if (key == KeyCode::None) {
        throw ScriptCommandError("unknown key '" + command.arguments[0] +
                                 "' (keys are named like Escape, Return, Space, W, Alpha1, F12, UpArrow)");
    }
    return key;
}

// The point is captured by value because the action runs after the command has been parsed. Both
// events are queued in one call, down before up, so they arrive as one tap.
ScriptAction TapAt(Vector2 point) {
    return [point] {
        Input::Enqueue(PointerDown{point});
        Input::Enqueue(PointerUp{point});
    };
}

constexpr const char* TapUsage = "tap X Y";

} // namespace

void RegisterEngineScriptCommands(ScriptCommandRegistry& registry) {
    registry.Register("joystick", [](const ScriptCommand& command) -> ScriptAction {
        constexpr const char* usage = "joystick X Y, each from -1 to 1";
        Vector2 direction = Point(command, usage);
        // The axes are checked separately, so "1 1" is accepted although its length is about 1.41,
        // while "1.01 0" is refused.
        if (std::fabs(direction.x) > 1.0f || std::fabs(direction.y) > 1.0f) {
            throw ScriptCommandError("joystick direction out of range (usage: " + std::string(usage) + ")");
        }
        return [direction] { Input::Enqueue(JoystickAxis{direction}); };
    });
    registry.Register("tap", [](const ScriptCommand& command) -> ScriptAction {
        // Only a first word that is not a number, as in "tap Canvas/Button", gets this message.
        // "tap" alone, "tap 10" and "tap 10 x" go on to Point, which reports the ordinary usage or
        // number error.
        if (!IsPoint(command) && !command.arguments.empty() && !ReadNumber(command.arguments[0])) {
            throw ScriptCommandError(
                "tap by object path is not available yet: it needs the UI layer (usage: " +
                std::string(TapUsage) + ")");
        }
        return TapAt(Point(command, TapUsage));
    });
    registry.Register("down", [](const ScriptCommand& command) -> ScriptAction {
        Vector2 point = Point(command, "down X Y");
        return [point] { Input::Enqueue(PointerDown{point}); };
    });
    registry.Register("move", [](const ScriptCommand& command) -> ScriptAction {
        Vector2 point = Point(command, "move X Y");
        return [point] { Input::Enqueue(PointerMove{point}); };
    });
    registry.Register("up", [](const ScriptCommand& command) -> ScriptAction {
        Vector2 point = Point(command, "up X Y");
        return [point] { Input::Enqueue(PointerUp{point}); };
    });
    registry.Register("key", [](const ScriptCommand& command) -> ScriptAction {
        KeyCode key = Key(command, "key NAME");
        return [key] {
            Input::Enqueue(KeyDown{key});
            Input::Enqueue(KeyUp{key});
        };
    });
    registry.Register("keydown", [](const ScriptCommand& command) -> ScriptAction {
        KeyCode key = Key(command, "keydown NAME");
        // Queues no release, so the key stays down until a matching "keyup"; "key" is the form
        // that does both.
        return [key] { Input::Enqueue(KeyDown{key}); };
    });
    registry.Register("keyup", [](const ScriptCommand& command) -> ScriptAction {
        KeyCode key = Key(command, "keyup NAME");
        return [key] { Input::Enqueue(KeyUp{key}); };
    });
    registry.Register("quit", [](const ScriptCommand& command) -> ScriptAction {
        ExpectCount(command, 0, "quit");
        return [] { Application::Quit(); };
    });
}

void RegisterObjectTap(ScriptCommandRegistry& registry, ObjectPointResolver resolver) {
    // Uses the same name as the point-only "tap", so call this after RegisterEngineScriptCommands
    // for the wider form to be the one in force.
    registry.Register("tap", [resolver](const ScriptCommand& command) -> ScriptAction {
        if (command.arguments.empty()) {
            throw ScriptCommandError("usage: tap X Y | tap OBJECT/PATH");
        }
        // Points are tried first, so an object whose path reads like two numbers, such as "10 20",
        // cannot be reached by path.
        if (IsPoint(command)) {
            return TapAt(Point(command, TapUsage));
        }
        // The full argument text is kept rather than the first word, so a path with spaces such as
        // "Main Menu/Play" stays whole.
        std::string path = command.argumentText;
        return [resolver, path] {
            // Looking the object up inside the action means it may appear or move after the script
            // was read; the tap lands where it is now.
            std::optional<Vector2> point = resolver(path);
            if (!point) {
                throw ScriptCommandError("no active object at '" + path + "' to tap");
            }
            Input::Enqueue(PointerDown{*point});
            Input::Enqueue(PointerUp{*point});
        };
    });
}

} // namespace Engine
