#pragma once

#include "engine/scripting/ScriptCommand.h"

#include <string_view>
#include <vector>

namespace Engine {

/// The commands of a script and every line that could not be read.
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;

    [[nodiscard]] bool Ok() const { return errors.empty(); }
};

/// Reads an input script. Each line is a stamp, a command and its arguments:
///
///     10 joystick 0.5 1
///     1.5s tap 270 480
///
/// A stamp is a frame number (the first frame is 1; 0 also means before the first frame) or a time
/// of game time in seconds with an "s" suffix. A time names the first frame that starts at or after
/// it, counting `frameSeconds` per frame, so a script plays the same way on every run. Stamps must
/// not go back in time. '#' at the start of a line or after a space starts a comment; blank lines
/// are skipped. Commands are not checked here: the registry binds them.
[[nodiscard]] ParsedScript ParseScript(std::string_view text, double frameSeconds = 1.0 / 60.0);

} // namespace Engine
