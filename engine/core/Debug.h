#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Info, Warning, Error };

/// The engine log. Lines reach the console only while the log is enabled; capture sinks see every
/// line whatever the switch says, so tests can assert the texts the game writes after start-up.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// An error that reaches the console even while the log is off: for what the user must know
    /// whatever the settings, such as progress that could not be saved.
    static void LogErrorAlways(std::string_view message);
    /// Logs an error naming where the exception was caught.
    static void LogException(std::string_view where, std::exception_ptr error);

    /// The global switch of console output.
    static void SetLogEnabled(bool enabled);
    /// True while lines reach the console: the switch is on, or the log is forced on.
    [[nodiscard]] static bool LogEnabled();
    /// Keeps console output on whatever the switch says (the app's --log); start-up may consult it.
    static void SetLogForcedOn(bool forced);
    [[nodiscard]] static bool LogForcedOn();

    /// True in builds made with debugging on.
    [[nodiscard]] static bool IsDebugBuild();
    /// Lets tests pretend to be a release or debug build; nothing restores the real flag.
    static void OverrideDebugBuild(bool isDebug);
    static void ResetDebugBuildOverride();

    /// Adds a sink that sees every line; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

private:
    static void Write(LogType type, std::string_view message, bool always = false);
};

/// Collects every log line while it lives (a test helper).
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
    /// True when some line equals `text` exactly.
    [[nodiscard]] bool Has(std::string_view text) const;
    /// True when some line of that type contains `fragment`.
    [[nodiscard]] bool Contains(std::string_view fragment, LogType type) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] int Count(LogType type) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _sinkId;
};

} // namespace Engine
