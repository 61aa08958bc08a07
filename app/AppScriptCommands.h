#pragma once

#include "engine/scripting/ScriptCommandRegistry.h"

#include <vector>

namespace Orvelle::App {

/// Adds the script commands the app serves on top of the engine's:
///
///     tap OBJECT/PATH   taps the middle of a UI object ("DemoCanvas/TapButton"), as a finger would
///     tap X Y           taps a screen point, as before
///     screenshot FILE   saves the picture of this frame once it is drawn
void RegisterAppScriptCommands(Engine::ScriptCommandRegistry& registry);

/// True when a bound script takes screenshots, with the command or the screenshot key (so a
/// headless run has to draw).
[[nodiscard]] bool TakesScreenshots(const std::vector<Engine::BoundScriptCommand>& commands);

} // namespace Orvelle::App
