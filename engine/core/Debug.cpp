/*
 * Sends log lines to the console and to registered sinks. The public log calls all end in Write,
 * which applies the console switches but gives sinks every line. The switches, the build override
 * and the sink list sit in one state guarded by a mutex, so they can be changed from any thread.
 * LogCapture is a sink that stores what it receives for as long as it lives.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>

namespace Engine {

namespace {
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    // Kept apart from enabled so that switching the log off later doesn't undo the forcing.
    bool forcedOn = false;
    // Empty means no override, which differs from an override to false.
    std::optional<bool> debugOverride;
    int nextSinkId = 1;
    std::vector<std::pair<int, Debug::Sink>> sinks;
};

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogErrorAlways(std::string_view message) {
    Write(LogType::Error, message, true);
}

void Debug::LogException(std::string_view where, std::exception_ptr error) {
    std::string text = "Exception in " + std::string(where) + ": ";
    // Rethrowing is how the type behind an exception_ptr is reached. The pointer must not be null;
    // a thrown value not derived from std::exception, such as an int, is logged as unknown.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown exception";
    }
    Write(LogType::Error, text);
}

void Debug::SetLogEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Debug::LogEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled || State().forcedOn;
}

void Debug::SetLogForcedOn(bool forced) {
    std::lock_guard lock(State().mutex);
    State().forcedOn = forced;
}

bool Debug::LogForcedOn() {
    std::lock_guard lock(State().mutex);
    return State().forcedOn;
}

bool Debug::IsDebugBuild() {
    std::lock_guard lock(State().mutex);
    // An override wins over the flag the build was compiled with.
    if (State().debugOverride) {
        return *State().debugOverride;
    }
#ifdef ORVELLE_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

void Debug::OverrideDebugBuild(bool isDebug) {
    std::lock_guard lock(State().mutex);
    State().debugOverride = isDebug;
}

void Debug::ResetDebugBuildOverride() {
    std::lock_guard lock(State().mutex);
    State().debugOverride.reset();
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up from 1 and are not reused, so removing an old id twice can't take out a newer
    // sink.
    int id = State().nextSinkId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const auto& s) { return s.first == id; }),
                sinks.end());
}

void Debug::Write(LogType type, std::string_view message, bool always) {
    std::vector<std::pair<int, Sink>> sinks;
    bool enabled;
    {
        std::lock_guard lock(State().mutex);
        // Sinks are copied and called after the lock is released. The mutex isn't recursive, so a
        // sink that logs or adds and removes sinks would deadlock if called under it. A sink added
        // meanwhile first sees the next line.
        sinks = State().sinks;
        enabled = always || State().enabled || State().forcedOn;
    }
    if (enabled) {
        // Indexed by the value of LogType, so the order must follow that enum.
        static constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        std::FILE* stream = type == LogType::Info ? stdout : stderr;
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stream, "%s%.*s\n", prefixes[static_cast<int>(type)], static_cast<int>(message.size()),
                     message.data());
        // Flushed per line so the text is out even if the program crashes next.
        std::fflush(stream);
    }
    for (auto& [id, sink] : sinks) {
        sink(type, message);
    }
}

LogCapture::LogCapture() {
    // The sink holds this, which is why a capture can't be copied and must remove its sink when
    // destroyed. Stored text has no "warning: " or "error: " prefix, so tests compare against the
    // bare message.
    _sinkId = Debug::AddSink([this](LogType type, std::string_view text) {
        _lines.push_back({type, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(_sinkId);
}

bool LogCapture::Has(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text == text; });
}

bool LogCapture::Contains(std::string_view fragment, LogType type) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) {
        return l.type == type && l.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(LogType type) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.type == type; }));
}

} // namespace Engine
