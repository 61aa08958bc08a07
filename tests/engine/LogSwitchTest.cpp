/*
 * Captures stdout and stderr around log calls to check how the ordinary switch, the forced-on
 * override and in-memory captures combine. The switches are static and would carry over into later
 * tests, so TearDown resets both.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class LogSwitchTest : public ::testing::Test {
protected:
    void TearDown() override {
        Debug::SetLogForcedOn(false);
        Debug::SetLogEnabled(true);
    }

    std::string PrintedBy(const char* message) {
        testing::internal::CaptureStdout();
        Debug::Log(message);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(LogSwitchTest, TheSwitchSilencesTheConsoleButNotCaptures) {
    LogCapture capture;
    Debug::SetLogEnabled(false);
    EXPECT_FALSE(Debug::LogEnabled());
    EXPECT_EQ(PrintedBy("quiet line"), "");
    EXPECT_TRUE(capture.Has("quiet line"));
}

TEST_F(LogSwitchTest, ForcedOnOutlastsTheGameSwitchingTheLogOff) {
    Debug::SetLogForcedOn(true);
    // Forcing wins over this call, yet the value is remembered: LogEnabled turns false as soon as
    // the forcing ends below.
    Debug::SetLogEnabled(false);
    EXPECT_TRUE(Debug::LogForcedOn());
    EXPECT_TRUE(Debug::LogEnabled());
    EXPECT_EQ(PrintedBy("still here"), "still here\n");

    Debug::SetLogForcedOn(false);
    EXPECT_FALSE(Debug::LogEnabled()) << "the game's own switch comes back once nothing forces the log";
    EXPECT_EQ(PrintedBy("gone"), "");
}

TEST_F(LogSwitchTest, AnErrorTheUserMustSeeReachesTheConsoleWithTheLogOff) {
    Debug::SetLogEnabled(false);
    testing::internal::CaptureStderr();
    Debug::LogError("hidden");
    Debug::LogErrorAlways("Progress not saved");
    // Comparing the whole stream also proves that the plain LogError above printed nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: Progress not saved\n");
}

} // namespace
