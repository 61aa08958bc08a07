#include "app/AppLoop.h"

#include "app/Availability.h"
#include "app/ConfigFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/EngineScriptCommands.h"
#include "engine/scripting/ScriptDriver.h"
#include "engine/scripting/ScriptParser.h"
#include "engine/services/PublisherSdk.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>
#include <system_error>

namespace Orvelle::App {

namespace {

constexpr const char* Prefix = "orvelle-arena: ";
// A script is a few thousand lines at most; anything this big is the wrong file.
constexpr std::uintmax_t MaxScriptBytes = 16u * 1024u * 1024u;

// Restores the log switch the run forced, so a run inside a test leaves nothing behind.
class ForcedLogScope {
public:
    explicit ForcedLogScope(bool forced) { Engine::Debug::SetLogForcedOn(forced); }
    ~ForcedLogScope() { Engine::Debug::SetLogForcedOn(false); }
    ForcedLogScope(const ForcedLogScope&) = delete;
    ForcedLogScope& operator=(const ForcedLogScope&) = delete;
};

bool PrepareDataFolder(const Options& options, std::ostream& err) {
    std::error_code ec;
    std::filesystem::path folder = options.dataDir ? std::filesystem::absolute(*options.dataDir, ec)
                                                   : Engine::Application::DefaultPersistentDataPath();
    if (ec) {
        folder = *options.dataDir;
    }
    std::filesystem::create_directories(folder, ec);
    bool usable = !ec && std::filesystem::is_directory(folder, ec);
    if (!usable) {
        std::string reason = ec ? ec.message() : "it is not a folder";
        if (options.dataDir) {
            err << Prefix << "cannot use '" << folder.string() << "' as the data folder: " << reason << '\n';
            return false;
        }
        // The default folder is only a convenience: the run goes on, and saves report their own errors.
        err << Prefix << "warning: cannot create the data folder '" << folder.string() << "': " << reason
            << '\n';
    }
    Engine::Application::SetPersistentDataPath(folder);
    return true;
}

bool ReadScript(const std::filesystem::path& file, std::string& text, std::ostream& err) {
    std::error_code ec;
    auto fail = [&](const std::string& reason) {
        err << Prefix << "cannot read the script '" << file.string() << "': " << reason << '\n';
        return false;
    };
    if (!std::filesystem::exists(file, ec)) {
        return fail(ec ? ec.message() : "no such file");
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        return fail("it is not a file");
    }
    if (std::filesystem::file_size(file, ec) > MaxScriptBytes) {
        return fail("it is larger than 16 MiB");
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return fail("it cannot be opened");
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad()) {
        return fail("reading failed");
    }
    text = contents.str();
    return true;
}

// The stand-in's behaviour: the configuration asset, then the --sdk-config file over it. A file that
// is there but unusable stops the run; a missing asset leaves the built-in defaults.
bool ConfigureSdkStandIn(const Options& options, std::vector<std::string>& notes, std::ostream& err) {
    Engine::SdkStandInConfig config;
    const std::filesystem::path asset = SdkConfigFile(ConfigFolder());
    try {
        std::error_code ec;
        if (std::filesystem::exists(asset, ec)) {
            config = Engine::SdkConfig::ReadFile(asset).StandIn;
        } else {
            notes.push_back("no SDK configuration at '" + asset.string() +
                            "': the SDK stand-in uses its built-in defaults");
        }
        if (options.sdkConfigFile) {
            config.ReadOverFile(*options.sdkConfigFile);
            notes.push_back("SDK stand-in configured from '" + options.sdkConfigFile->string() + "'");
        }
    } catch (const Engine::SdkConfigError& error) {
        std::string text = error.what();
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end;
            err << Prefix << "cannot use the SDK configuration: " << text.substr(start, end - start) << '\n';
            start = end + 1;
        }
        return false;
    }
    Engine::PublisherSdk::UseStandInConfig(std::move(config));
    return true;
}

std::string Seconds(double seconds) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2) << seconds << " s";
    return text.str();
}

} // namespace

int RunApp(const Options& options, const GameHooks& game, std::ostream& out, std::ostream& err) {
    ForcedLogScope forcedLog(options.forceLog);
    Engine::Application::Reset();
    Engine::PublisherSdk::Reset();
    const Availability available = BuildAvailability();
    const Engine::RuntimeOptions runtimeOptions;

    // The whole script is checked before anything runs, so a typo never fails a run halfway.
    Engine::ScriptDriver driver;
    std::string scriptName;
    size_t scriptCommands = 0;
    if (options.scriptFile) {
        scriptName = options.scriptFile->string();
        std::string text;
        if (!ReadScript(*options.scriptFile, text, err)) {
            return UsageExitCode;
        }
        Engine::ParsedScript parsed = Engine::ParseScript(text, runtimeOptions.headlessFrameSeconds);
        Engine::ScriptCommandRegistry registry;
        Engine::RegisterEngineScriptCommands(registry);
        RegisterUnavailableScriptCommands(registry, available);
        if (game.registerScriptCommands) {
            game.registerScriptCommands(registry);
        }
        std::vector<Engine::ScriptError> errors = parsed.errors;
        std::vector<Engine::BoundScriptCommand> bound = registry.Bind(parsed.commands, errors);
        if (!errors.empty()) {
            std::stable_sort(errors.begin(), errors.end(),
                             [](const auto& a, const auto& b) { return a.line < b.line; });
            for (const Engine::ScriptError& error : errors) {
                err << Prefix << scriptName << ": " << error.ToString() << '\n';
            }
            return UsageExitCode;
        }
        scriptCommands = bound.size();
        driver = Engine::ScriptDriver(std::move(bound));
    }

    std::vector<std::string> notes;
    if (!ConfigureSdkStandIn(options, notes, err)) {
        return UsageExitCode;
    }
    if (!PrepareDataFolder(options, err)) {
        return UsageExitCode;
    }
    for (const std::string& note : UnavailableOptionNotes(options, available)) {
        out << note << '\n';
    }
    for (const std::string& note : notes) {
        out << note << '\n';
    }

    // Headless, a run in seconds is a run in frames: the clock is virtual, so this cannot hang on a
    // paused game clock and always makes the same number of frames.
    int frames = DefaultHeadlessFrames;
    if (options.frames) {
        frames = *options.frames;
    } else if (options.seconds) {
        frames = static_cast<int>(std::ceil(*options.seconds / runtimeOptions.headlessFrameSeconds - 1e-9));
    }

    uint64_t seed =
        options.seed ? *options.seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();

    Engine::Runtime runtime(runtimeOptions);
    Engine::Screen::SetSize(options.width, options.height);
    Engine::Random::InitState(seed);

    out << "orvelle-arena " << Engine::Application::Version() << ": headless " << options.width << 'x'
        << options.height << ", " << frames << " frames, seed " << seed << ", data in '"
        << Engine::Application::PersistentDataPath().string() << "'\n";
    if (options.scriptFile) {
        out << "script '" << scriptName << "': " << scriptCommands << " commands\n";
    }
    bool started = false;
    if (game.start) {
        try {
            started = game.start(runtime);
        } catch (const std::exception& error) {
            std::istringstream lines(error.what());
            for (std::string line; std::getline(lines, line);) {
                err << Prefix << "cannot start the game: " << line << '\n';
            }
            return GameFailedExitCode;
        }
    }
    if (!started) {
        out << "no game scenes registered: running an empty engine loop\n";
    }
    out.flush();

    int ran = 0;
    bool quit = false;
    while (ran < frames) {
        driver.BeforeNextFrame();
        if (driver.Failure()) {
            break;
        }
        runtime.Tick();
        ++ran;
        if (Engine::Application::IsQuitRequested()) {
            quit = true;
            break;
        }
    }
    runtime.NotifyQuit();

    const std::string gameTime = Seconds(Engine::Time::CurrentTimePrecise());
    if (const auto& failure = driver.Failure()) {
        err << Prefix << scriptName << ": " << failure->ToString() << " (after frame " << ran << ")\n";
        return ScriptFailedExitCode;
    }
    if (quit) {
        out << "quit requested: stopped after frame " << ran << " of " << frames << " (" << gameTime
            << " of game time)\n";
    } else {
        out << "ran " << ran << " frames (" << gameTime << " of game time)\n";
    }
    if (game.report) {
        game.report(out);
    }
    if (driver.RemainingCount() > 0) {
        out << "script '" << scriptName << "': " << driver.RemainingCount() << " commands from frame "
            << *driver.NextFrame() << " on did not run\n";
    }
    return SuccessExitCode;
}

} // namespace Orvelle::App
