#pragma once

#include "engine/scripting/ScriptCommand.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// Thrown by a binder for arguments it cannot use, and by an action that cannot run; the message
/// is shown after the command's line number.
class ScriptCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a command does when its frame comes.
using ScriptAction = std::function<void()>;
/// Reads one command's arguments and returns its action; throws ScriptCommandError when they are
/// wrong, so a script is checked whole before it runs.
using ScriptCommandBinder = std::function<ScriptAction(const ScriptCommand&)>;

/// A command with the action it runs.
struct BoundScriptCommand {
    ScriptCommand command;
    ScriptAction action;
};

/// Command names and their binders. Subsystems add the commands they can serve; a name that is
/// reserved for a subsystem still missing reports that it is not available yet.
class ScriptCommandRegistry {
public:
    /// Adds (or replaces) the binder of a command name.
    void Register(std::string name, ScriptCommandBinder binder);
    /// Marks a command as known but not available yet; `what` ends the message.
    void RegisterUnavailable(std::string name, std::string what);
    [[nodiscard]] bool IsRegistered(const std::string& name) const;
    /// The binder of a name, or an empty function.
    [[nodiscard]] ScriptCommandBinder Find(const std::string& name) const;

    /// Binds every command in order. Unknown and unavailable names and bad arguments go to
    /// `errors` (one per line); only when it stays empty is the result complete.
    [[nodiscard]] std::vector<BoundScriptCommand> Bind(const std::vector<ScriptCommand>& commands,
                                                       std::vector<ScriptError>& errors) const;

private:
    std::map<std::string, ScriptCommandBinder, std::less<>> _binders;
};

} // namespace Engine
