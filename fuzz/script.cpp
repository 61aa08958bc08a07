// Fuzzes input scripts: read and bound to the commands a game run serves, as the app checks a
// script before the run. Every line is either a command or an error naming its line.

#include "app/AppScriptCommands.h"
#include "app/Availability.h"
#include "app/Game.h"
#include "engine/scripting/EngineScriptCommands.h"
#include "engine/scripting/ScriptCommandRegistry.h"
#include "engine/scripting/ScriptParser.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Orvelle::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Orvelle::App::GameHooks game = Orvelle::App::MakeGameHooks(AuthoredConfig());
    static const Orvelle::App::Availability available = Orvelle::App::BuildAvailability();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Engine::ParsedScript parsed = Engine::ParseScript(text);
    Engine::ScriptCommandRegistry registry;
    Engine::RegisterEngineScriptCommands(registry);
    Orvelle::App::RegisterUnavailableScriptCommands(registry, available);
    Orvelle::App::RegisterAppScriptCommands(registry);
    if (game.registerScriptCommands) {
        game.registerScriptCommands(registry);
    }
    std::vector<Engine::ScriptError> errors = parsed.errors;
    std::vector<Engine::BoundScriptCommand> bound = registry.Bind(parsed.commands, errors);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const Engine::ScriptError& error : errors) {
        if (error.message.empty() || error.line < 1 || error.line > lines) {
            Fault("a script error without a message or a line of the script: " + error.ToString());
        }
    }
    // Stamps never go back in time, and each command comes from a line of its own.
    int frame = 0;
    int line = 0;
    for (const Engine::ScriptCommand& command : parsed.commands) {
        if (command.frame < frame || command.frame < 0 || command.line <= line || command.line > lines ||
            command.name.empty()) {
            Fault("a script command out of order or without a name, line " + std::to_string(command.line));
        }
        frame = command.frame;
        line = command.line;
    }
    (void)Orvelle::App::TakesScreenshots(bound);
    return 0;
}
