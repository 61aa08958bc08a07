#pragma once

#include <string>
#include <vector>

namespace Engine {

/// One line of an input script: what to do and before which frame.
struct ScriptCommand {
    /// The line of the script it came from, counting from 1.
    int line = 0;
    /// The frame (as Time::FrameCount numbers it, the first frame being 1) before which it runs.
    int frame = 1;
    /// The command word ("tap", "key").
    std::string name;
    /// The words after the command.
    std::vector<std::string> arguments;
    /// Everything after the command, trimmed, with its inner spaces kept (object paths).
    std::string argumentText;
};

/// A problem with one line of a script.
struct ScriptError {
    int line = 0;
    std::string message;

    /// "line N: message".
    [[nodiscard]] std::string ToString() const;
};

} // namespace Engine
