#include "app/AppLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scripting/EngineScriptCommands.h"
#include "engine/services/PublisherSdk.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using namespace Orvelle::App;

namespace {

int g_updates = 0;
int g_quitCalls = 0;
bool g_logForcedAtStart = false;

class Counter : public Engine::Component {
protected:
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
        options.dataDir = folder.Path() / "data";
        options.seed = 1;
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::PublisherSdk::Reset();
    }

    int Run(const GameHooks& hooks = {}) { return RunApp(options, hooks, out, err); }
    void Script(const std::string& text) {
        std::ofstream(folder.Path() / "script.txt") << text;
        options.scriptFile = folder.Path() / "script.txt";
    }

    Orvelle::Testing::TempFolder folder;
    Options options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AppLoopTest, AGameThatStartsRunsItsFramesInsteadOfTheEmptyLoop) {
    options.frames = 12;
    options.forceLog = true;
    GameHooks hooks;
    hooks.start = [](Engine::Runtime&) {
        Engine::GameObject::Create("Game")->AddComponent<Counter>();
        return true;
    };
    EXPECT_EQ(Run(hooks), SuccessExitCode) << err.str();
    EXPECT_EQ(out.str().find("empty engine loop"), std::string::npos) << out.str();
    EXPECT_EQ(g_updates, 12);
    EXPECT_EQ(g_quitCalls, 1) << "components hear once that the application quits";
    EXPECT_TRUE(g_logForcedAtStart) << "start-up can see that --log forces the log on";
    EXPECT_FALSE(Engine::Debug::LogForcedOn()) << "the run gives the switch back";
    EXPECT_EQ(Engine::Application::PersistentDataPath(), folder.Path() / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "data"));
}

TEST_F(AppLoopTest, SecondsBecomeFramesAtTheHeadlessRate) {
    options.seconds = 0.25;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_NE(out.str().find("ran 15 frames (0.25 s of game time)"), std::string::npos) << out.str();
}

TEST_F(AppLoopTest, GameCommandsJoinTheScriptAndTheirFailuresEndTheRun) {
    Script("3 joystick 1 0\n5 open-chest\n9 quit\n");
    options.frames = 20;
    GameHooks hooks;
    hooks.registerScriptCommands = [](Engine::ScriptCommandRegistry& registry) {
        registry.Register("open-chest", [](const Engine::ScriptCommand&) -> Engine::ScriptAction {
            return [] { throw Engine::ScriptCommandError("the chest is locked"); };
        });
    };
    EXPECT_EQ(Run(hooks), ScriptFailedExitCode);
    EXPECT_EQ(err.str(), "orvelle-arena: " + options.scriptFile->string() +
                             ": line 2: the chest is locked (after frame 4)\n");
}

TEST_F(AppLoopTest, AScriptThatCannotBeUsedStopsBeforeAnythingRuns) {
    Script("1 tap 1 2\n2 screenshot a.png\nnot a line\n4 joystick 1 0\n");
    GameHooks hooks;
    bool started = false;
    hooks.start = [&](Engine::Runtime&) { return started = true; };
    EXPECT_EQ(Run(hooks), UsageExitCode);
    EXPECT_FALSE(started);
    EXPECT_EQ(out.str(), "");
    std::string prefix = "orvelle-arena: " + options.scriptFile->string() + ": ";
    EXPECT_EQ(err.str(), prefix +
                             "line 2: command 'screenshot' is not available yet: this build cannot take "
                             "screenshots\n" +
                             prefix + "line 3: expected a frame number or a time such as 1.5s, got 'not'\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"))
        << "a refused run leaves no data folder behind";
}

TEST_F(AppLoopTest, ScriptCommandsPastTheEndAreReported) {
    Script("2 key A\n30 key B\n31 key C\n");
    options.frames = 10;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_NE(out.str().find("2 commands from frame 30 on did not run"), std::string::npos) << out.str();
}

TEST_F(AppLoopTest, TheSdkStandInFollowsTheAssetWithTheCommandLineFileOverIt) {
    options.frames = 1;
    EXPECT_EQ(Run(), SuccessExitCode) << err.str();
    EXPECT_EQ(Engine::PublisherSdk::StandInConfig().RemoteConfig.at("LevelShowRateUs"), 2)
        << "the shipped configuration asset";

    std::ofstream(folder.Path() / "sdk.json")
        << R"({"InitializeAfterFrames": 9, "RemoteConfig": {"LevelShowRateUs": 5}})";
    options.sdkConfigFile = folder.Path() / "sdk.json";
    GameHooks hooks;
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

} // namespace
