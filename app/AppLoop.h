#pragma once

#include "app/Options.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace Engine {
class Assets;
class Runtime;
class ScriptCommandRegistry;
} // namespace Engine

namespace Orvelle::App {

/// What the game adds to a run; with empty hooks the run shows the engine demo.
struct GameHooks {
    /// Adds the game's own script commands before the script is checked.
    std::function<void(Engine::ScriptCommandRegistry&)> registerScriptCommands;
    /// Declares configuration kinds beyond the game's own (which the run declares itself) before the
    /// assets load from assets/config. The loaded assets (and the sound library) are bound in the
    /// application container for the run.
    std::function<void(Engine::Assets&)> registerAssetKinds;
    /// Registers the game's scenes on the fresh runtime and starts the first; false when it has none
    /// (the run then shows the engine demo). An exception stops the run (its message, one line per
    /// line, goes to the error stream).
    std::function<bool(Engine::Runtime&)> start;
    /// Tells where the game ended, after the last frame and the quit notice.
    std::function<void(std::ostream&)> report;
    /// Why the game stopped on an error while it ran, or empty; asked after each frame, and a
    /// failure ends the run.
    std::function<std::string()> failure;
};

/// Exit codes of a run (a bad command line or script is UsageExitCode).
inline constexpr int SuccessExitCode = 0;
/// A script command failed while the run was going on, or a screenshot asked for was not saved.
inline constexpr int ScriptFailedExitCode = 1;
/// The configuration assets cannot be used, or the game could not start with them; nothing ran.
inline constexpr int BrokenConfigurationExitCode = 3;
/// The game stopped on an error while it ran (a step of its start-up failed).
inline constexpr int GameFailedExitCode = 4;

/// Frames a headless run makes when neither --frames nor --seconds is given.
inline constexpr int DefaultHeadlessFrames = 600;

/// Runs the app: reads and checks the whole script, prepares the data folder, loads the
/// configuration, opens the window (or, headless or without a display, draws offscreen when a
/// screenshot is wanted, else not at all), starts the game or the engine demo, then runs the
/// frames and reports how the run ended. Status lines go to `out`, problems to `err`.
[[nodiscard]] int RunApp(const Options& options, const GameHooks& game, std::ostream& out, std::ostream& err);

} // namespace Orvelle::App
