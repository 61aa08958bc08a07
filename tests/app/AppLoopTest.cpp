/*
 * Runs the whole application loop through RunApp and judges it from outside, by exit code, printed
 * text and the files left behind. The fixture prepares headless options over a temporary folder. A
 * test then adjusts frames, script, configuration files or hooks and calls Run. Hooks act inside
 * the run, so what they see is carried out through captured locals or the file's globals and
 * checked afterwards. Several tests compare the error text whole, so a change of wording there
 * breaks them.
 */
#include "app/AppLoop.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/EngineScriptCommands.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/SpriteSheet.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Orvelle::App;

namespace {

// A minimal asset type for the registration hook. Fields is a template so that whatever visitor
// the asset system passes in receives the name and value pairs.
struct GameLevel {
    int number = 0;
    template <class V>
    void Fields(V& v) {
        v("number", number);
    }
};

// Counter is created inside the run, by a hook without captures, so its findings are kept at file
// scope, where they outlast the run. SetUp zeroes them because tests in one process share them.
int g_updates = 0;
int g_quitCalls = 0;
bool g_logForcedAtStart = false;

class Counter : public Engine::Component {
protected:
    // The forced-log switch is sampled during the run, since it is expected to be off again once
    // RunApp has returned.
    void Start() override { g_logForcedAtStart = Engine::Debug::LogForcedOn(); }
    void Update() override { ++g_updates; }
    void OnApplicationQuit() override { ++g_quitCalls; }
};

class AppLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_updates = 0;
        g_quitCalls = 0;
        g_logForcedAtStart = false;
        options.headless = true;
        // The data folder is named but not created. Tests depend on that: a finished run must have
        // made it, and a refused run must not.
        options.dataDir = folder.Path() / "data";
        options.seed = 1;
    }
    // The data path and the SDK configuration stay readable after RunApp returns, and tests check
    // them there, so clearing them is left to this point.
    void TearDown() override {
        Engine::Application::Reset();
        Engine::PublisherSdk::Reset();
    }

    // The streams are not emptied between calls, so a test that runs twice sees the text of both
    // runs.
    int Run(const GameHooks& hooks = {}) { return RunApp(options, hooks, out, err); }
    void Script(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a run opens it.
        std::ofstream(folder.Path() / "script.txt") << text;
        options.scriptFile = folder.Path() / "script.txt";
    }

    Orvelle::Testing::TempFolder folder;
    Options options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AppLoopTest, AGameThatStartsRunsItsFramesInsteadOfTheDemo) {
    options.frames = 12;
    options.forceLog = true;
    GameHooks hooks;
    hooks.start = [](Engine::Runtime&) {
        Engine::GameObject::Create("Game")->AddComponent<Counter>();
        return true;
    };
    EXPECT_EQ(Run(hooks), SuccessExitCode) << err.str();
    EXPECT_EQ(out.str().find("engine demo"), std::string::npos) << out.str();
    // Twelve frames give twelve updates, so a component made by the start hook is updated from the
    // first frame on.
    EXPECT_EQ(g_updates, 12);
    EXPECT_EQ(g_quitCalls, 1) << "components hear once that the application quits";
    EXPECT_TRUE(g_logForcedAtStart) << "start-up can see that --log forces the log on";
    EXPECT_FALSE(Engine::Debug::LogForcedOn()) << "the run gives the switch back";
    EXPECT_EQ(Engine::Application::PersistentDataPath(), folder.Path() / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "data"));
}

TEST_F(AppLoopTest, SecondsBecomeFramesAtTheHeadlessRate) {
    // At 60 frames a second, 0.25 s comes to 0.25 * 60 = 15 frames.
    options.seconds = 0.25;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_NE(out.str().find("ran 15 frames (0.25 s of game time)"), std::string::npos) << out.str();
}

TEST_F(AppLoopTest, GameCommandsJoinTheScriptAndTheirFailuresEndTheRun) {
    Script("3 joystick 1 0\n5 open-chest\n9 quit\n");
    options.frames = 20;
    GameHooks hooks;
    hooks.registerScriptCommands = [](Engine::ScriptCommandRegistry& registry) {
        // Registration has two stages: the outer function turns a parsed command into an action,
        // and the inner one runs when its frame comes. Throwing from the inner one makes this a
        // failure during the run, with its own exit code, rather than a refused script.
        registry.Register("open-chest", [](const Engine::ScriptCommand&) -> Engine::ScriptAction {
            return [] { throw Engine::ScriptCommandError("the chest is locked"); };
        });
    };
    EXPECT_EQ(Run(hooks), ScriptFailedExitCode);
    EXPECT_EQ(err.str(), "orvelle-arena: " + options.scriptFile->string() +
                             ": line 2: the chest is locked (after frame 4)\n");
}

TEST_F(AppLoopTest, AScriptThatCannotBeUsedStopsBeforeAnythingRuns) {
    Script("1 tap 1 2\n2 screenshot\nnot a line\n4 joystick 1 0\n");
    GameHooks hooks;
    bool started = false;
    // The assignment records the call and also yields the true that the hook has to return.
    hooks.start = [&](Engine::Runtime&) { return started = true; };
    EXPECT_EQ(Run(hooks), UsageExitCode);
    EXPECT_FALSE(started);
    EXPECT_EQ(out.str(), "");
    std::string prefix = "orvelle-arena: " + options.scriptFile->string() + ": ";
    EXPECT_EQ(err.str(), prefix + "line 2: usage: screenshot FILE\n" + prefix +
                             "line 3: expected a frame number or a time such as 1.5s, got 'not'\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"))
        << "a refused run leaves no data folder behind";
}

TEST_F(AppLoopTest, ScriptCommandsPastTheEndAreReported) {
    // With ten frames, the command at frame 2 runs and those at 30 and 31 are left over: two
    // commands, the earliest at frame 30. Leftovers are reported but do not fail the run.
    Script("2 key A\n30 key B\n31 key C\n");
    options.frames = 10;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_NE(out.str().find("2 commands from frame 30 on did not run"), std::string::npos) << out.str();
}

TEST_F(AppLoopTest, TheGameReadsTheRunsConfigurationAndItsSettingsAreSavedOnQuit) {
    options.frames = 3;
    GameHooks hooks;
    bool kindsDeclared = false;
    bool sawSprites = false;
    bool sawTapSound = false;
    hooks.registerAssetKinds = [&](Engine::Assets& assets) {
        // Records whether the hook came before loading. Had the assets been loaded already,
        // IsLoaded would be true and the flag would stay false.
        kindsDeclared = !assets.IsLoaded();
        assets.RegisterKind<GameLevel>("levels-for-a-test");
    };
    hooks.start = [&](Engine::Runtime&) {
        // The lookups happen inside the start hook because the container no longer resolves the
        // assets once the run is over.
        Engine::DiContainer& container = Engine::DiContainer::Application();
        sawSprites = container.Resolve<Engine::Assets>().Find<Engine::SpriteSheet>("Default") != nullptr;
        sawTapSound = container.Resolve<Engine::SoundLibrary>().Clip("Tap") != nullptr;
        Engine::Prefs::SetString("Volume", "0.5");
        return true;
    };
    ASSERT_EQ(Run(hooks), SuccessExitCode) << err.str();
    EXPECT_TRUE(kindsDeclared) << "the game declares its kinds before the assets load";
    EXPECT_TRUE(sawSprites);
    EXPECT_TRUE(sawTapSound);
    EXPECT_FALSE(Engine::DiContainer::Application().CanResolve<Engine::Assets>())
        << "the run takes its bindings back";

    // Clears the settings held in memory and points at the run's folder again, so the value read
    // next has to come from what quitting wrote. The second Reset keeps it from reaching later
    // tests.
    Engine::Prefs::Reset();
    Engine::Application::SetPersistentDataPath(folder.Path() / "data");
    EXPECT_EQ(Engine::Prefs::GetString("Volume"), "0.5") << "quitting saved the settings";
    Engine::Prefs::Reset();
}

TEST_F(AppLoopTest, ADemoRunDrawsOffscreenForAScriptScreenshotAndReportsOneThatCannotBeSaved) {
    // SDL's dummy drivers need neither a display nor a sound card, so the drawing run also works
    // on a bare machine.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A regular file stands where the second screenshot needs a folder, so that save must fail.
    // The "shots" folder does not exist yet either, but the run is expected to create it.
    std::ofstream(folder.Path() / "taken") << "a file, not a folder";
    const std::string good = (folder.Path() / "shots" / "frame4.png").string();
    const std::string bad = (folder.Path() / "taken" / "frame6.png").string();
    Script("4 screenshot " + good + "\n6 screenshot " + bad + "\n");
    options.frames = 8;
    options.demo = true;
    // One failed screenshot decides the exit code, even though the other was written.
    EXPECT_EQ(Run(), ScriptFailedExitCode);
    EXPECT_NE(out.str().find("drawn offscreen"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("showing the engine demo"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(good));
    EXPECT_EQ(err.str(), "orvelle-arena: the screenshot '" + bad + "' was not saved\n");
}

TEST_F(AppLoopTest, TheSdkStandInFollowsTheAssetWithTheCommandLineFileOverIt) {
    // The first run has no command-line file, so it shows the asset's own value, 2, as the
    // baseline for the override below.
    options.frames = 1;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_EQ(Engine::PublisherSdk::StandInConfig().RemoteConfig.at("LevelShowRateUs"), 2)
        << "the shipped configuration asset";

    // The file gives two settings and leaves out the rewarded placements. LevelShowRateUs must go
    // from 2 to 5 while the placements survive, which shows that the file is laid over the asset
    // and does not replace it.
    std::ofstream(folder.Path() / "sdk.json")
        << R"({"InitializeAfterFrames": 9, "RemoteConfig": {"LevelShowRateUs": 5}})";
    options.sdkConfigFile = folder.Path() / "sdk.json";
    GameHooks hooks;
    // Starts at -1 so that a hook that was not called cannot pass for the expected 9.
    int framesAtStart = -1;
    hooks.start = [&](Engine::Runtime&) {
        framesAtStart = Engine::PublisherSdk::StandInConfig().InitializeAfterFrames;
        return true;
    };
    EXPECT_EQ(Run(hooks), SuccessExitCode) << err.str();
    EXPECT_EQ(framesAtStart, 9) << "configured before the game starts";
    EXPECT_EQ(Engine::PublisherSdk::StandInConfig().RemoteConfig.at("LevelShowRateUs"), 5);
    EXPECT_FALSE(Engine::PublisherSdk::StandInConfig().Rewarded.empty()) << "the asset's placements stay";
    EXPECT_NE(out.str().find("SDK stand-in configured from '" + options.sdkConfigFile->string() + "'"),
              std::string::npos)
        << out.str();
}

TEST_F(AppLoopTest, AnSdkFileThatCannotBeUsedStopsTheRunNamingTheField) {
    // The path in the expected message follows the JSON inwards: key "a" of Rewarded, then entry 0
    // of its Outcomes.
    std::ofstream(folder.Path() / "sdk.json")
        << R"({"AdDurationMs": -3, "Rewarded": {"a": {"Outcomes": ["Maybe"]}}})";
    options.sdkConfigFile = folder.Path() / "sdk.json";
    GameHooks hooks;
    bool started = false;
    hooks.start = [&](Engine::Runtime&) { return started = true; };
    EXPECT_EQ(Run(hooks), UsageExitCode);
    EXPECT_FALSE(started);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "orvelle-arena: cannot use the SDK configuration: " + options.sdkConfigFile->string() +
                  ": Rewarded[\"a\"].Outcomes[0]: expected \"Watched\", \"ClosedEarly\" or "
                  "\"Failed\", found \"Maybe\"\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data")) << "nothing was touched";
}

TEST_F(AppLoopTest, AGameThatStopsOnAnErrorEndsTheRunWithItsMessageAndCodeFour) {
    options.frames = 50;
    GameHooks hooks;
    hooks.start = [](Engine::Runtime&) { return true; };
    // An empty string means the game is well. From frame 3 on the hook returns a message, so the
    // run ends there instead of going on to frame 50.
    hooks.failure = [] {
        return Engine::Time::FrameCount() >= 3 ? std::string("the saves cannot be read") : "";
    };
    EXPECT_EQ(Run(hooks), GameFailedExitCode);
    EXPECT_EQ(err.str(),
              "orvelle-arena: the game stopped on an error after frame 3: the saves cannot be read\n");
}

TEST_F(AppLoopTest, AScreenshotThatCannotBeWrittenWholeFailsTheRun) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.frames = 2;
    options.demo = true;
    // On Linux this device can be opened, but writes to it fail as if the disk were full. That
    // tests a failure while writing, not one while opening.
    options.screenshotFile = "/dev/full";
    EXPECT_EQ(Run(), ScriptFailedExitCode);
    EXPECT_EQ(out.str().find("saved to"), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "orvelle-arena: --screenshot: '/dev/full' was not saved\n");
}

TEST_F(AppLoopTest, TemporaryFilesOfKilledRunsAreRemovedAtTheStart) {
    const std::filesystem::path data = *options.dataDir;
    std::filesystem::create_directories(data / "FileData" / "Characters");
    // No process has the largest id; this one is running.
    const std::string stale = ".Player.json.tmp-2147483647-0";
    const std::string live = ".Player.json.tmp-" + std::to_string(::getpid()) + "-0";
    // The stale name is placed at two depths to show that subfolders are searched too. The other
    // two must stay: one carries this live process's id, and the other has a similar ending but
    // lacks the leading dot and the JSON name.
    for (const auto& file : {data / "FileData" / stale, data / "FileData" / "Characters" / stale,
                             data / "FileData" / live, data / "FileData" / "notes.tmp-1-2"}) {
        std::ofstream(file) << "cut short";
    }
    options.frames = 1;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_FALSE(std::filesystem::exists(data / "FileData" / stale));
    EXPECT_FALSE(std::filesystem::exists(data / "FileData" / "Characters" / stale));
    EXPECT_TRUE(std::filesystem::exists(data / "FileData" / live));
    EXPECT_TRUE(std::filesystem::exists(data / "FileData" / "notes.tmp-1-2")) << "not one of ours";
}

} // namespace
