#pragma once

#include "engine/scripting/ScriptCommandRegistry.h"

#include <optional>
#include <vector>

namespace Engine {

/// Plays a bound script into a run: before each frame, the loop asks it to run the commands
/// stamped with that frame (or earlier), in script order, so their input events are queued before
/// the frame applies them.
class ScriptDriver {
public:
    ScriptDriver() = default;
    explicit ScriptDriver(std::vector<BoundScriptCommand> commands) : _commands(std::move(commands)) {}

    /// Runs every command due by `frame` that has not run yet. The first action that throws stops
    /// the script: nothing after it runs, and Failure() says why.
    void RunUntil(int frame);
    /// The same for the frame the next Tick will run (Time::FrameCount() + 1).
    void BeforeNextFrame();

    /// True once every command has run, or the script failed.
    [[nodiscard]] bool Finished() const { return _next >= _commands.size() || _failure.has_value(); }
    [[nodiscard]] const std::optional<ScriptError>& Failure() const { return _failure; }
    /// Commands not run yet (not counting after a failure).
    [[nodiscard]] size_t RemainingCount() const { return _failure ? 0 : _commands.size() - _next; }
    /// The frame of the next command to run, or empty when none is left.
    [[nodiscard]] std::optional<int> NextFrame() const;

private:
    std::vector<BoundScriptCommand> _commands;
    size_t _next = 0;
    std::optional<ScriptError> _failure;
};

} // namespace Engine
