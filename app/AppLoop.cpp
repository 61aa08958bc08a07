/*
 * Carries one run of the application from its options to an exit code. RunApp checks the script,
 * the SDK settings, the data folder and the configuration in that order, and the first of them to
 * fail ends the run before a runtime exists. After that it builds the runtime, opens a backend,
 * starts the game or the demo and steps a FrameLoop, giving the ScriptDriver its turn before each
 * frame. The small scope classes undo changes to state that lives outside RunApp's locals, so
 * their position among those locals decides when the undoing happens.
 */
#include "app/AppLoop.h"

#include "app/AppScriptCommands.h"
#include "app/Availability.h"
#include "app/BackendChoice.h"
#include "app/ConfigFolder.h"
#include "app/Configuration.h"
#include "app/DemoScene.h"
#include "app/SdlBackendModule.h"
#include "engine/backend/DeveloperKeys.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/NullBackend.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureHandles.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/EngineScriptCommands.h"
#include "engine/scripting/ScriptDriver.h"
#include "engine/scripting/ScriptParser.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsAutoSave.h"
#include "engine/ui/UiRenderer.h"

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
    // Sets the switch in both cases, so passing false also clears a forcing that was on before.
    explicit ForcedLogScope(bool forced) { Engine::Debug::SetLogForcedOn(forced); }
    // Goes to off rather than to the earlier value, so an inner scope would end the forcing of an
    // outer one.
    ~ForcedLogScope() { Engine::Debug::SetLogForcedOn(false); }
    ForcedLogScope(const ForcedLogScope&) = delete;
    ForcedLogScope& operator=(const ForcedLogScope&) = delete;
};

// A folder named in the options has to work or the run ends, while the default one is set as the
// data path even after the warning.
bool PrepareDataFolder(const Options& options, std::ostream& err) {
    std::error_code ec;
    std::filesystem::path folder = options.dataDir ? std::filesystem::absolute(*options.dataDir, ec)
                                                   : Engine::Application::DefaultPersistentDataPath();
    // Only absolute() can have set ec by now, and it is called just when dataDir has a value, so
    // the dereference is valid. The path is then used as it was given.
    if (ec) {
        folder = *options.dataDir;
    }
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is not an error for create_directories. The second test covers
    // a path that is there but is something else, which leaves ec clear and gives the "not a
    // folder" reason.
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
    // Runs before the runtime and the game are created, so no temporary file of theirs can be
    // swept away with the old ones.
    Engine::Files::RemoveStaleTemporaries(folder);
    return true;
}

// Assigns text only on success; each failure writes one line to err and returns false.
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
    // When the size cannot be read, file_size returns the largest possible value, so such a file
    // is refused here as well.
    if (std::filesystem::file_size(file, ec) > MaxScriptBytes) {
        return fail("it is larger than 16 MiB");
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return fail("it cannot be opened");
    }
    std::ostringstream contents;
    // An empty file sets the fail bit on contents and not on stream, so it passes the check below
    // and gives an empty script.
    contents << stream.rdbuf();
    if (stream.bad()) {
        return fail("reading failed");
    }
    text = contents.str();
    return true;
}

// Gives every line of the message its own prefix. For "a\nb" the first pass prints "a" and moves
// start to 2, and the second prints "b" and moves start to 4, past the size of 3. A newline at the
// very end adds no blank line.
void ReportSdkConfigError(const Engine::SdkConfigError& error, std::ostream& err) {
    std::string text = error.what();
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        err << Prefix << "cannot use the SDK configuration: " << text.substr(start, end - start) << '\n';
        start = end + 1;
    }
}

// The stand-in's behaviour: the configuration asset, then the --sdk-config file over it. A file that
// is there but unusable stops the run: the asset as broken configuration, the command line's file
// as a bad argument. A missing asset leaves the built-in defaults. Returns the exit code, or 0.
int ConfigureSdkStandIn(const Options& options, std::vector<std::string>& notes, std::ostream& err) {
    Engine::SdkStandInConfig config;
    const std::filesystem::path asset = SdkConfigFile(ConfigFolder());
    try {
        std::error_code ec;
        // symlink_status looks at the link itself, so a link to a missing target counts as present
        // and goes to ReadFile instead of passing for a missing asset.
        if (std::filesystem::exists(std::filesystem::symlink_status(asset, ec))) {
            config = Engine::SdkConfig::ReadFile(asset).StandIn;
        } else {
            notes.push_back("no SDK configuration at '" + asset.string() +
                            "': the SDK stand-in uses its built-in defaults");
        }
    } catch (const Engine::SdkConfigError& error) {
        ReportSdkConfigError(error, err);
        return BrokenConfigurationExitCode;
    }
    try {
        if (options.sdkConfigFile) {
            // Reads over the config filled above, so the order of the two blocks gives the command
            // line's file the last word.
            config.ReadOverFile(*options.sdkConfigFile);
            notes.push_back("SDK stand-in configured from '" + options.sdkConfigFile->string() + "'");
        }
    } catch (const Engine::SdkConfigError& error) {
        ReportSdkConfigError(error, err);
        return UsageExitCode;
    }
    Engine::PublisherSdk::UseStandInConfig(std::move(config));
    return 0;
}

// The classic locale keeps the decimal point whatever the global locale is: 1.5 becomes "1.50 s".
std::string Seconds(double seconds) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2) << seconds << " s";
    return text.str();
}

// Engine state a run fills in and a later run in the same process must not inherit.
class RunStateScope {
public:
    // Clears at both ends: here for whatever earlier code in the process left, in the destructor
    // for what this run leaves.
    RunStateScope() { Reset(); }
    ~RunStateScope() { Reset(); }
    RunStateScope(const RunStateScope&) = delete;
    RunStateScope& operator=(const RunStateScope&) = delete;

private:
    static void Reset() {
        Engine::ScreenCapture::Reset();
        Engine::DeveloperKeys::Reset();
        Engine::TextureHandles::Clear();
        Engine::RenderSettings::Reset();
        Engine::Prefs::Reset();
    }
};

// The loaded configuration in the application container, for the game's composition root.
class ApplicationBindings {
public:
    // The container outlives the run, so a type bound here needs its Unbind in the destructor, or
    // it would stay bound after the run.
    explicit ApplicationBindings(const Configuration& configuration) {
        Engine::DiContainer& container = Engine::DiContainer::Application();
        container.Bind<Engine::Assets>().FromInstance(configuration.Assets());
        container.Bind<Engine::SoundLibrary>().FromInstance(configuration.Sounds());
        container.Bind<Engine::AnimationLibrary>().FromInstance(configuration.Animations());
        container.Bind<Engine::ObjectTemplates>().FromInstance(configuration.Templates());
    }
    ~ApplicationBindings() {
        Engine::DiContainer& container = Engine::DiContainer::Application();
        container.Unbind<Engine::Assets>();
        container.Unbind<Engine::SoundLibrary>();
        container.Unbind<Engine::AnimationLibrary>();
        container.Unbind<Engine::ObjectTemplates>();
    }
    ApplicationBindings(const ApplicationBindings&) = delete;
    ApplicationBindings& operator=(const ApplicationBindings&) = delete;
};

// The kind names what was really opened, not what was asked for. RunApp derives its windowed mode
// from it, so the two fields have to change together.
struct OpenedBackend {
    std::unique_ptr<Engine::IBackend> backend;
    BackendKind kind = BackendKind::None;
};

// Lets a reason continue a sentence after a colon: "No display" becomes "no display". Only ASCII
// capitals change, and empty text is returned as it is.
std::string LowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

// A window when one is asked for and a display exists; otherwise headless, drawing offscreen only
// when a picture is wanted.
OpenedBackend OpenBackend(const Options& options, bool scriptTakesScreenshots, std::ostream& out,
                          std::ostream& err) {
    // Tries the kinds in falling order, window, offscreen, nothing, and lowers the kind before
    // each next attempt. NullBackend closes the chain, so the returned backend is not null.
    OpenedBackend opened;
    opened.kind = RequestedBackend(options, scriptTakesScreenshots);
    Engine::SdlBackendOptions sdl;
    sdl.width = options.width;
    sdl.height = options.height;
    std::string reason;
    if (opened.kind == BackendKind::Window) {
        opened.backend = SdlBackendModule::Create(sdl, &reason);
        if (opened.backend) {
            return opened;
        }
        out << "no window: " << LowerFirst(reason) << "; running headless\n";
        opened.kind = HeadlessFallback(options, scriptTakesScreenshots);
    }
    if (opened.kind == BackendKind::Offscreen) {
        sdl.offscreen = true;
        // Offscreen runs are for tests and CI: they keep the sound's timing but play nothing.
        sdl.audio = false;
        opened.backend = SdlBackendModule::Create(sdl, &reason);
        if (opened.backend) {
            return opened;
        }
        err << Prefix << "cannot draw offscreen: " << LowerFirst(reason) << "; no screenshot can be saved\n";
        opened.kind = BackendKind::None;
    }
    opened.backend = std::make_unique<Engine::NullBackend>();
    return opened;
}

void StartDemo(Engine::Runtime& runtime, const Configuration& configuration) {
    // The scene has to be registered before it can be loaded by name on the next line.
    DemoScene::Register(runtime.Scenes(), configuration.Sounds(), configuration.Animations());
    runtime.Scenes().LoadSceneImmediately(DemoScene::Name);
}

} // namespace

// Locals are destroyed in reverse order on each return, and the code relies on it: the loop goes
// before the backend and runtime it refers to, the bindings before the runtime, the runtime before
// the configuration whose assets it uses, and runState resets the shared engine state after all of
// these.
int RunApp(const Options& options, const GameHooks& game, std::ostream& out, std::ostream& err) {
    ForcedLogScope forcedLog(options.forceLog);
    Engine::Application::Reset();
    Engine::PublisherSdk::Reset();
    RunStateScope runState;
    const Availability available = BuildAvailability();
    // One frame length serves the script parser, the conversion of seconds to frames and the
    // headless steps, which keeps script times and frame counts in agreement.
    const Engine::RuntimeOptions runtimeOptions;

    // The whole script is checked before anything runs, so a typo never fails a run halfway.
    Engine::ScriptDriver driver;
    std::string scriptName;
    size_t scriptCommands = 0;
    bool scriptTakesScreenshots = false;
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
        // Has to follow the engine's registration, because it looks up the engine's "tap" and
        // wraps it. The game's hook comes last and so sees all the commands registered before it.
        RegisterAppScriptCommands(registry);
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
        // The count and the screenshot check have to be taken before bound is moved into the
        // driver.
        scriptCommands = bound.size();
        scriptTakesScreenshots = TakesScreenshots(bound);
        driver = Engine::ScriptDriver(std::move(bound));
    }

    // Collected now but printed only once the configuration has loaded, so a run that fails
    // earlier writes errors and no status lines.
    std::vector<std::string> notes;
    if (int failed = ConfigureSdkStandIn(options, notes, err); failed != 0) {
        return failed;
    }
    if (!PrepareDataFolder(options, err)) {
        return UsageExitCode;
    }
    Configuration configuration;
    if (!configuration.Load(ConfigFolder(), game.registerAssetKinds, err)) {
        return BrokenConfigurationExitCode;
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
        // The small subtraction absorbs rounding in the division: a quotient of 5.0000000001 gives
        // 5 frames and not 6, while 5.2 still gives 6. A frame count in the options takes
        // precedence over seconds.
        frames = static_cast<int>(std::ceil(*options.seconds / runtimeOptions.headlessFrameSeconds - 1e-9));
    }

    // Without a given seed, two 32-bit draws fill the upper and lower halves. The status line
    // prints the result, so the same value can be passed in again.
    uint64_t seed =
        options.seed ? *options.seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();

    Engine::Runtime runtime(runtimeOptions);
    Engine::Screen::SetSize(options.width, options.height);
    Engine::Screen::SetSimulatedNotch(options.notch);
    Engine::Random::InitState(seed);
    ApplicationBindings bindings(configuration);

    OpenedBackend opened = OpenBackend(options, scriptTakesScreenshots, out, err);
    const bool windowed = opened.kind == BackendKind::Window;

    out << "orvelle-arena " << Engine::Application::Version() << ": ";
    if (windowed) {
        out << "window " << options.width << 'x' << options.height << ", ";
        if (options.frames) {
            out << frames << " frames";
        } else if (options.seconds) {
            out << Seconds(*options.seconds) << " of real time";
        } else {
            out << "until closed";
        }
    } else {
        out << "headless " << options.width << 'x' << options.height
            << (opened.kind == BackendKind::Offscreen ? " drawn offscreen" : "") << ", " << frames
            << " frames";
    }
    out << ", seed " << seed << ", data in '" << Engine::Application::PersistentDataPath().string() << "'\n";
    if (options.scriptFile) {
        out << "script '" << scriptName << "': " << scriptCommands << " commands\n";
    }

    // Settings are saved when the application goes to the background and when it quits.
    Engine::GameObject* services = Engine::GameObject::Create("ApplicationServices");
    services->AddComponent<Engine::PrefsAutoSave>();
    // Keeps the object across scene changes; the game or the demo loads its first scene only after
    // this point.
    runtime.Scenes().DontDestroyOnLoad(services);
    // Ads cover the screen while they play, headless too, so scripted taps meet them as players do.
    Engine::AdOverlay::Install();

    bool started = false;
    if (options.demo) {
        out << "showing the engine demo\n";
        StartDemo(runtime, configuration);
        started = true;
    } else if (game.start) {
        try {
            started = game.start(runtime);
        } catch (const std::exception& error) {
            // The message is split so that each of its lines carries the prefix. An empty message
            // prints nothing, and the exit code alone reports the failure.
            std::istringstream lines(error.what());
            for (std::string line; std::getline(lines, line);) {
                err << Prefix << "cannot start the game: " << line << '\n';
            }
            return BrokenConfigurationExitCode;
        }
    }
    // Reached with no start hook and also when the hook returned false.
    if (!started) {
        out << "no game scenes registered: showing the engine demo\n";
        StartDemo(runtime, configuration);
    }
    // Shows the status lines before the frames begin, since a windowed run may go on for as long
    // as its window is open.
    out.flush();

    Engine::FrameLoop loop(runtime, *opened.backend);
    Engine::UiRenderer ui;
    // Both builders hold ui by reference, so it has to stay alive for as long as the loop steps.
    loop.SetOverlayBuilder([&ui](Engine::DrawList2D& overlay) { ui.Draw(overlay); });
    loop.SetPictureBuilder(
        [&ui](std::vector<Engine::TexturePicture>& pictures) { ui.DrawWorldCanvases(pictures); });

    int ran = 0;
    bool quit = false;
    std::string failure;
    // Headless runs, and windowed ones with a frame count, stop by frames; a windowed run with
    // seconds stops by real time; any other goes on until something else ends it. It is tested
    // before a step, so a limit of 0 runs no frame.
    auto limitReached = [&] {
        if (!windowed || options.frames) {
            return ran >= frames;
        }
        if (options.seconds) {
            return Engine::Time::RealtimeSinceStartup() >= *options.seconds - 1e-9;
        }
        return false;
    };
    while (!limitReached()) {
        // The script acts before the frame, so a failure stops the run without counting the frame
        // that was about to start.
        driver.BeforeNextFrame();
        if (driver.Failure()) {
            break;
        }
        // A window steps on its own clock, while a headless run passes the fixed frame length.
        bool goesOn = windowed ? loop.Step() : loop.Step(runtimeOptions.headlessFrameSeconds);
        ++ran;
        if (game.failure) {
            failure = game.failure();
        }
        // Tested before goesOn, so an error in the same frame as a quit request is reported as an
        // error.
        if (!failure.empty()) {
            break;
        }
        if (!goesOn) {
            quit = true;
            break;
        }
    }
    // Comes after every way out of the loop and before the results are examined, so failed runs
    // get the quit notice too.
    runtime.NotifyQuit();

    const std::string gameTime = Seconds(Engine::Time::CurrentTimePrecise());
    // A game error outranks a script failure, and both return before the screenshot checks and the
    // game's report.
    if (!failure.empty()) {
        err << Prefix << "the game stopped on an error after frame " << ran << ": " << failure << '\n';
        return GameFailedExitCode;
    }
    if (const auto& failure = driver.Failure()) {
        err << Prefix << scriptName << ": " << failure->ToString() << " (after frame " << ran << ")\n";
        return ScriptFailedExitCode;
    }
    int exitCode = SuccessExitCode;
    // Lists every unsaved picture and goes on, so the closing lines and the report still appear
    // with the failing exit code.
    for (const std::filesystem::path& failed : loop.FailedScreenshots()) {
        err << Prefix << "the screenshot '" << failed.string() << "' was not saved\n";
        exitCode = ScriptFailedExitCode;
    }
    if (options.screenshotFile) {
        // The tests run from left to right, so nothing is saved unless a frame ran and the backend
        // draws. If the save itself fails, the message below gives no reason in brackets.
        if (ran > 0 && opened.backend->Draws() && opened.backend->SaveScreenshot(*options.screenshotFile)) {
            out << "screenshot of frame " << ran << " saved to '" << options.screenshotFile->string()
                << "'\n";
        } else {
            err << Prefix << "--screenshot: '" << options.screenshotFile->string() << "' was not saved"
                << (ran == 0                  ? " (no frame was drawn)"
                    : opened.backend->Draws() ? ""
                                              : " (nothing is drawn)")
                << '\n';
            exitCode = ScriptFailedExitCode;
        }
    }
    if (quit) {
        out << "quit requested: stopped after frame " << ran;
        // The total is shown only where frames was the limit, as in "stopped after frame 42 of
        // 600". Elsewhere it did not bound the run.
        if (!windowed || options.frames) {
            out << " of " << frames;
        }
        out << " (" << gameTime << " of game time)\n";
    } else {
        out << "ran " << ran << " frames (" << gameTime << " of game time)\n";
    }
    if (game.report) {
        game.report(out);
    }
    // NextFrame is dereferenced only while commands remain.
    if (driver.RemainingCount() > 0) {
        out << "script '" << scriptName << "': " << driver.RemainingCount() << " commands from frame "
            << *driver.NextFrame() << " on did not run\n";
    }
    return exitCode;
}

} // namespace Orvelle::App
