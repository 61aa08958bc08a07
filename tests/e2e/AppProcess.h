#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvelle::Testing {

/// How one run of the game's binary ended.
struct AppResult {
    /// The exit code, or -1 when the process was killed or did not exit normally.
    int exitCode = -1;
    bool timedOut = false;
    /// Killed by the launch's killAfter while still running.
    bool killed = false;
    std::string out;
    std::string err;

    /// The lines of `err` (without their newlines).
    [[nodiscard]] std::vector<std::string> ErrLines() const;
};

/// How the binary is started, beyond its arguments.
struct AppLaunch {
    /// Variables set in its environment, or removed from it when the value is empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    /// A program that starts it (by absolute path, then its own arguments), such as xvfb-run; the
    /// binary's path and arguments follow.
    std::vector<std::string> launcher;
    std::chrono::seconds timeout{120};
    /// Kills it with SIGKILL this long after it was started, unless it has ended by then.
    std::optional<std::chrono::microseconds> killAfter;
};

/// Runs the built binary with `arguments`, capturing its output through files in `workFolder`,
/// which is also its working folder. A run that outlasts the time-out is killed.
[[nodiscard]] AppResult RunAppBinary(const std::vector<std::string>& arguments,
                                     const std::filesystem::path& workFolder, const AppLaunch& launch);
[[nodiscard]] inline AppResult RunAppBinary(const std::vector<std::string>& arguments,
                                            const std::filesystem::path& workFolder,
                                            std::chrono::seconds timeout = std::chrono::seconds(120)) {
    AppLaunch launch;
    launch.timeout = timeout;
    return RunAppBinary(arguments, workFolder, launch);
}

} // namespace Orvelle::Testing
