/*
 * Plays bound commands in list order from a cursor that only moves forward, until the requested
 * frame is reached or an action throws.
 */
#include "engine/scripting/ScriptDriver.h"

#include "engine/core/Time.h"

#include <climits>
#include <exception>

namespace Engine {

void ScriptDriver::RunUntil(int frame) {
    while (!Finished() && _commands[_next].command.frame <= frame) {
        // The cursor moves before the action runs, so an action that re-enters RunUntil does not
        // start itself again.
        BoundScriptCommand& next = _commands[_next++];
        try {
            next.action();
        } catch (const std::exception& e) {
            _failure = ScriptError{next.command.line, e.what()};
        } catch (...) {
            _failure = ScriptError{next.command.line, "command '" + next.command.name + "' failed"};
        }
    }
}

void ScriptDriver::BeforeNextFrame() {
    int frame = Time::FrameCount();
    // At INT_MAX, adding 1 would overflow.
    RunUntil(frame < INT_MAX ? frame + 1 : frame);
}

std::optional<int> ScriptDriver::NextFrame() const {
    if (Finished()) {
        return std::nullopt;
    }
    return _commands[_next].command.frame;
}

} // namespace Engine
