#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvelle::App {

/// What the command line asked for.
struct Options {
    /// --headless: no window.
    bool headless = false;
    /// --frames N: run exactly this many frames (at most one of frames and seconds is set).
    std::optional<int> frames;
    /// --seconds S: run this long; headless, that is S × 60 frames (rounded up).
    std::optional<double> seconds;
    /// --script FILE: input to play, checked whole before the run starts.
    std::optional<std::filesystem::path> scriptFile;
    /// --data-dir DIR: the persistent-data folder; the user's data folder when absent.
    std::optional<std::filesystem::path> dataDir;
    /// --screenshot FILE: an image of the last frame.
    std::optional<std::filesystem::path> screenshotFile;
    /// --sdk-config FILE: how the SDK stand-in behaves.
    std::optional<std::filesystem::path> sdkConfigFile;
    /// --seed N: the random generator's seed; a fresh one each run when absent.
    std::optional<uint64_t> seed;
    /// --log: the engine log stays on for the whole run.
    bool forceLog = false;
    /// --demo: show the engine's demo scene instead of the game (a tool for the window and CI).
    bool demo = false;
    /// --size WxH: the screen in pixels (portrait phone by default).
    int width = 540;
    int height = 960;
    /// --notch N: the top N pixels are left out of the safe area (0: the whole screen is safe).
    int notch = 0;
};

/// The outcome of reading the command line: options to run with, or an exit with a message
/// (the help text on stdout with code 0, or one error line for stderr with code 2).
struct OptionsResult {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;

    [[nodiscard]] bool ShouldRun() const { return options.has_value(); }
};

/// The exit code of a bad command line or a script that cannot be used.
inline constexpr int UsageExitCode = 2;

/// Reads the arguments that follow the program name. Touches no file: the script file is read by
/// the run.
[[nodiscard]] OptionsResult ParseOptions(const std::vector<std::string>& arguments);

} // namespace Orvelle::App
