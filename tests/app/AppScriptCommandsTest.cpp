/*
 * Checks script commands at the parse and bind stage, without running a frame. Bind puts a script
 * through the parser and a registry holding both the engine's and the application's commands. The
 * tests then look at the bound commands, to see whether they will take a screenshot, or at the
 * errors gathered on the way.
 */
#include "app/AppScriptCommands.h"

#include "engine/scripting/EngineScriptCommands.h"
#include "engine/scripting/ScriptParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::App;

namespace {

std::vector<Engine::BoundScriptCommand> Bind(const std::string& script,
                                             std::vector<Engine::ScriptError>& errors) {
    Engine::ScriptCommandRegistry registry;
    Engine::RegisterEngineScriptCommands(registry);
    RegisterAppScriptCommands(registry);
    // The second argument is the length of a frame in seconds, here for 60 frames a second.
    Engine::ParsedScript parsed = Engine::ParseScript(script, 1.0 / 60);
    // Parse errors go in first, and the registry then gets the same list for its own, so a caller
    // finds both kinds in one place.
    errors = parsed.errors;
    return registry.Bind(parsed.commands, errors);
}

TEST(AppScriptCommandsTest, AScriptTakesScreenshotsWithTheCommandOrTheScreenshotKey) {
    struct Case {
        std::string script;
        bool takes;
    };
    // Pressing F12 counts, whether by key or keydown, but a lone keyup does not.
    const std::vector<Case> cases = {
        {"1 tap 10 20\n2 key Escape\n", false},
        {"5 screenshot shot.png\n", true},
        {"5 key F12\n", true},
        {"5 keydown F12\n6 keyup F12\n", true},
        {"5 keyup F12\n", false},
        {"3 tap DemoCanvas/TapButton\n", false},
    };
    for (const Case& c : cases) {
        std::vector<Engine::ScriptError> errors;
        auto bound = Bind(c.script, errors);
        // errors.front() is evaluated only if the assertion fails, and then the list is not empty.
        ASSERT_TRUE(errors.empty()) << c.script << errors.front().ToString();
        EXPECT_EQ(TakesScreenshots(bound), c.takes) << c.script;
    }
}

TEST(AppScriptCommandsTest, BadArgumentsAreRefusedBeforeTheRun) {
    struct Case {
        std::string script;
        std::string message;
    };
    // A bare tap could mean either form, so both usages are shown. Once a number is given, the
    // message narrows to X Y.
    const std::vector<Case> cases = {
        {"1 screenshot\n", "line 1: usage: screenshot FILE"},
        {"1 tap\n", "line 1: usage: tap X Y | tap OBJECT/PATH"},
        {"1 tap 12\n", "line 1: usage: tap X Y"},
        {"1 tap 1 two\n", "line 1: 'two' is not a number (usage: tap X Y)"},
    };
    for (const Case& c : cases) {
        std::vector<Engine::ScriptError> errors;
        (void)Bind(c.script, errors);
        // An ASSERT, because the next line indexes the first error and must not run on an empty
        // list.
        ASSERT_EQ(errors.size(), 1u) << c.script;
        EXPECT_EQ(errors[0].ToString(), c.message);
    }
}

} // namespace
