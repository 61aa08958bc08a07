/*
 * Turns parsed script commands into runnable actions through a map from command name to binder.
 * Bind looks up each command, lets its binder check the arguments, and keeps the resulting action
 * beside the command for later play. A command that cannot be bound leaves one error with its line
 * number, and the rest are still checked.
 */
#include "engine/scripting/ScriptCommandRegistry.h"

namespace Engine {

void ScriptCommandRegistry::Register(std::string name, ScriptCommandBinder binder) {
    _binders[std::move(name)] = std::move(binder);
}

void ScriptCommandRegistry::RegisterUnavailable(std::string name, std::string what) {
    // Built before the name is moved into the map. The name then counts as registered, but its
    // binder throws, so Bind reports this message for each line that uses it.
    std::string message = "command '" + name + "' is not available yet: " + what;
    Register(std::move(name),
             [message](const ScriptCommand&) -> ScriptAction { throw ScriptCommandError(message); });
}

bool ScriptCommandRegistry::IsRegistered(const std::string& name) const {
    return _binders.count(name) != 0;
}

ScriptCommandBinder ScriptCommandRegistry::Find(const std::string& name) const {
    auto it = _binders.find(name);
    return it != _binders.end() ? it->second : ScriptCommandBinder{};
}

std::vector<BoundScriptCommand> ScriptCommandRegistry::Bind(const std::vector<ScriptCommand>& commands,
                                                            std::vector<ScriptError>& errors) const {
    std::vector<BoundScriptCommand> bound;
    bound.reserve(commands.size());
    for (const ScriptCommand& command : commands) {
        auto it = _binders.find(command.name);
        if (it == _binders.end()) {
            errors.push_back({command.line, "unknown command '" + command.name + "'"});
            continue;
        }
        try {
            ScriptAction action = it->second(command);
            // Calling an empty std::function would throw later, in mid-run, so it is refused here.
            if (!action) {
                errors.push_back({command.line, "command '" + command.name + "' has nothing to run"});
                continue;
            }
            bound.push_back({command, std::move(action)});
        } catch (const std::exception& e) {
            errors.push_back({command.line, e.what()});
        }
    }
    return bound;
}

} // namespace Engine
