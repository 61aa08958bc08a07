#pragma once

#include "app/Options.h"

#include <functional>
#include <iosfwd>

namespace Engine {
class Runtime;
class ScriptCommandRegistry;
} // namespace Engine

namespace Orvelle::App {

/// What the game adds to a run; empty hooks run the engine alone.
struct GameHooks {
    /// Adds the game's script commands (taps by object path, screenshots) before the script is checked.
    std::function<void(Engine::ScriptCommandRegistry&)> registerScriptCommands;
    /// Registers the game's scenes on the fresh runtime and starts the first; false when it has none.
    /// An exception stops the run (its message, one line per line, goes to the error stream).
    std::function<bool(Engine::Runtime&)> start;
    /// Tells where the game ended, after the last frame and the quit notice.
    std::function<void(std::ostream&)> report;
};

/// A game that could not start (its data is unusable).
inline constexpr int GameFailedExitCode = 3;

/// Exit codes of a run (a bad command line or script is UsageExitCode).
inline constexpr int SuccessExitCode = 0;
/// A script command failed while the run was going on.
inline constexpr int ScriptFailedExitCode = 1;

/// Frames a headless run makes when neither --frames nor --seconds is given.
inline constexpr int DefaultHeadlessFrames = 600;

/// Runs the app: prepares the data folder, reads and checks the whole script, then runs the frames
/// and reports how the run ended. Status lines go to `out`, problems to `err`.
[[nodiscard]] int RunApp(const Options& options, const GameHooks& game, std::ostream& out, std::ostream& err);

} // namespace Orvelle::App
