/*
 * Starts the app as a child process with fork and execve and collects how it ended and what it
 * wrote. Paths, arguments and environment are prepared before the fork, so the child just
 * redirects its streams and executes. The parent polls until the child exits or has to be killed,
 * reaps it, and then reads the two output files. With files instead of pipes, the child cannot
 * block on a full pipe while the parent waits.
 */
#include "e2e/AppProcess.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Orvelle::Testing {

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

std::vector<std::string> AppResult::ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream stream(err);
    // A final newline adds no extra entry, while blank lines in between are kept: "a\n\nb\n" gives
    // "a", "" and "b".
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

AppResult RunAppBinary(const std::vector<std::string>& arguments, const std::filesystem::path& workFolder,
                       const AppLaunch& launch) {
    const std::chrono::seconds timeout = launch.timeout;
    const std::string outFile = (workFolder / "stdout.txt").string();
    const std::string errFile = (workFolder / "stderr.txt").string();
    const std::string folder = workFolder.string();
    // With a launcher, its path becomes argv[0] and the binary's path one of its arguments. execve
    // does not search PATH, hence the absolute path.
    std::vector<std::string> argv = launch.launcher;
    argv.push_back(ORVELLE_APP_PATH);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> raw;
    for (std::string& argument : argv) {
        // The pointers lead into argv's own strings, so argv must not change from here until
        // execve.
        raw.push_back(argument.data());
    }
    raw.push_back(nullptr);

    // The child's environment is built here: between fork and exec only async-signal-safe calls.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        std::string_view name = text.substr(0, text.find('='));
        bool replaced = std::any_of(launch.environment.begin(), launch.environment.end(),
                                    [&](const auto& change) { return change.first == name; });
        if (!replaced) {
            environment.emplace_back(text);
        }
    }
    for (const auto& [name, value] : launch.environment) {
        if (value) {
            environment.push_back(name + "=" + *value);
        }
    }
    std::vector<char*> rawEnvironment;
    for (std::string& entry : environment) {
        rawEnvironment.push_back(entry.data());
    }
    rawEnvironment.push_back(nullptr);

    AppResult result;
    pid_t child = fork();
    if (child < 0) {
        result.err = "fork failed";
        return result;
    }
    if (child == 0) {
        // Only async-signal-safe calls until exec.
        int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        // The output files are opened before chdir because a relative work folder would otherwise
        // be applied twice to their paths.
        if (out < 0 || err < 0 || in < 0 || chdir(folder.c_str()) != 0) {
            // _exit skips the exit handlers and stream buffers copied from the parent. The parent
            // sees 127 as an ordinary exit code.
            _exit(127);
        }
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execve(raw[0], raw.data(), rawEnvironment.data());
        _exit(127);
    }

    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + timeout;
    int status = 0;
    bool exited = false;
    if (launch.killAfter) {
        std::this_thread::sleep_until(started + *launch.killAfter);
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = true;
        } else {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            // The child may end by itself between the check above and the signal. The reaped
            // status decides, so such a run keeps its own exit code.
            result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            exited = !result.killed;
        }
    }
    while (!exited) {
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            exited = true;
        } else if (done < 0 || std::chrono::steady_clock::now() > deadline) {
            // waitpid gives 0 while the child still runs, so a failed wait is not reported as a
            // time-out.
            result.timedOut = done == 0;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // WEXITSTATUS has a meaning just for a normal exit; after a signal, exitCode keeps its -1.
    if (exited && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}

} // namespace Orvelle::Testing
