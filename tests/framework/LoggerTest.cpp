/*
 * Pins the text and severity of the lines that Logger writes and the conditions under which it
 * writes nothing. Each test calls the static Logger functions and reads the result back through
 * the fixture's LogCapture. The log level, the debug-build override and the engine's log switch
 * are static state, so TearDown puts them back for the next test.
 */
#include "framework/ui/Logger.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using Engine::LogCapture;
using Engine::LogType;

namespace {

class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override {
        Logger::SetLogLevel(LogLevel::Log);
        Engine::Debug::ResetDebugBuildOverride();
        Engine::Debug::SetLogEnabled(true);
    }
    LogCapture log;
};

} // namespace

TEST_F(LoggerTest, LinesNameTheKindTitleAndMessage) {
    Logger::Message("started", "Boot");
    Logger::Warning("No exist data with key Level");
    Logger::Error("bad value", "Settings exception");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].type, LogType::Info);
    EXPECT_EQ(log.Lines()[0].text, "OrvelleLog Message Boot : started");
    EXPECT_EQ(log.Lines()[1].type, LogType::Warning);
    // Without a title its slot stays empty, which leaves two spaces before the colon.
    EXPECT_EQ(log.Lines()[1].text, "OrvelleLog Warning  : No exist data with key Level");
    EXPECT_EQ(log.Lines()[2].type, LogType::Error);
    EXPECT_EQ(log.Lines()[2].text, "OrvelleLog Error Settings exception : bad value");
}

TEST_F(LoggerTest, OnlyAReleaseBuildWithTheLogDisabledIsSilent) {
    struct Case {
        bool debugBuild;
        LogLevel level;
        bool shown;
    };
    // The level matters only outside a debug build: {true, Disabled} still shows all three lines,
    // while {false, Disabled} shows none.
    const Case cases[] = {
        {true, LogLevel::Log, true},  {true, LogLevel::Disabled, true},   {true, LogLevel::FullLog, true},
        {false, LogLevel::Log, true}, {false, LogLevel::Disabled, false}, {false, LogLevel::FullLog, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "debug " << c.debugBuild << ", level " << static_cast<int>(c.level));
        Engine::Debug::OverrideDebugBuild(c.debugBuild);
        Logger::SetLogLevel(c.level);
        // The capture lives across the cases, so without this the second case would count six
        // lines instead of three.
        log.Clear();
        Logger::Message("m");
        Logger::Warning("w");
        Logger::Error("e");
        EXPECT_EQ(log.Lines().size(), c.shown ? 3u : 0u);
    }
}

TEST_F(LoggerTest, GoesThroughTheEngineLogAndItsSwitch) {
    // The switch silences the console streams only. The capture still receives the line, so the
    // final check passes while both streams stay empty.
    Engine::Debug::SetLogEnabled(false);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Logger::Message("quiet");
    Logger::Error("quiet too");
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
    EXPECT_TRUE(log.Has("OrvelleLog Message  : quiet"));
}
