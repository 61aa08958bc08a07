/*
 * Adds the application's "tap" and "screenshot" commands to a script registry and tells whether a
 * bound script will need pictures. Each command has two stages: the binder checks the arguments
 * and throws on wrong usage, and the action it returns does the work later. The engine's commands
 * have to be registered first, because "tap" wraps the one already there.
 */
#include "app/AppScriptCommands.h"

#include "engine/backend/DeveloperKeys.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/core/Input.h"
#include "engine/ui/UiTesting.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace Orvelle::App {

namespace {

constexpr const char* ScreenshotCommand = "screenshot";

// The whole word has to be a number: "12" and "-3.5" pass, while "3D", an empty word and "+5" do
// not.
bool IsNumber(const std::string& word) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && end == word.data() + word.size();
}

} // namespace

void RegisterAppScriptCommands(Engine::ScriptCommandRegistry& registry) {
    // The engine's point taps stay; anything else is an object path, found when its frame comes.
    Engine::ScriptCommandBinder pointTap = registry.Find("tap");
    // The lambda keeps the earlier binder, fetched before this registration takes over the name.
    // The first word alone decides: "tap 10 20" goes to the engine and "tap 3D/Button" is a path.
    registry.Register("tap", [pointTap](const Engine::ScriptCommand& command) -> Engine::ScriptAction {
        if (command.arguments.empty()) {
            throw Engine::ScriptCommandError("usage: tap X Y | tap OBJECT/PATH");
        }
        if (IsNumber(command.arguments[0])) {
            if (!pointTap) {
                throw Engine::ScriptCommandError("usage: tap X Y | tap OBJECT/PATH");
            }
            return pointTap(command);
        }
        // Takes the full argument text, so a path with spaces stays whole, and copies it because
        // the action runs later.
        std::string path = command.argumentText;
        return [path] {
            std::string problem = Engine::UiTesting::RunTapCommand(path);
            if (!problem.empty()) {
                throw Engine::ScriptCommandError(problem);
            }
        };
    });
    registry.Register(ScreenshotCommand, [](const Engine::ScriptCommand& command) -> Engine::ScriptAction {
        if (command.argumentText.empty()) {
            throw Engine::ScriptCommandError("usage: screenshot FILE");
        }
        std::filesystem::path file = command.argumentText;
        return [file] { Engine::ScreenCapture::CaptureScreenshot(file); };
    });
}

bool TakesScreenshots(const std::vector<Engine::BoundScriptCommand>& commands) {
    return std::any_of(commands.begin(), commands.end(), [](const Engine::BoundScriptCommand& bound) {
        const Engine::ScriptCommand& c = bound.command;
        // The screenshot key saves one too.
        const bool presses = c.name == "key" || c.name == "keydown";
        // Only a "key" or "keydown" with exactly one argument is compared with the screenshot key.
        // An empty list gives false.
        return c.name == ScreenshotCommand ||
               (presses && c.arguments.size() == 1 &&
                Engine::KeyCodeFromName(c.arguments[0]) == Engine::DeveloperKeys::ScreenshotKey);
    });
}

} // namespace Orvelle::App
