#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Orvelle::Testing {

/// How one run of the game's binary ended.
struct AppResult {
    /// The exit code, or -1 when the process was killed or did not exit normally.
    int exitCode = -1;
    bool timedOut = false;
    std::string out;
    std::string err;

    /// The lines of `err` (without their newlines).
    [[nodiscard]] std::vector<std::string> ErrLines() const;
};

/// Runs the built binary with `arguments`, capturing its output through files in `workFolder`,
/// which is also its working folder. A run that outlasts `timeout` is killed.
[[nodiscard]] AppResult RunAppBinary(const std::vector<std::string>& arguments,
                                     const std::filesystem::path& workFolder,
                                     std::chrono::seconds timeout = std::chrono::seconds(120));

} // namespace Orvelle::Testing
