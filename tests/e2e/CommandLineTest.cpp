/*
 * Runs the built binary as a user would from a shell and checks its exit code, its two output
 * streams and the files it leaves. The fixture gives each test a temporary folder that serves as
 * the working folder and holds the script and the saves. Refused input must end with code 2, one
 * line on stderr and no run, while a completed or scripted run ends with 0 and reports its frames
 * on stdout.
 */
#include "e2e/AppProcess.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Orvelle::Testing::AppResult;
using Orvelle::Testing::RunAppBinary;

namespace {

/// Runs the binary in a fresh folder that holds its data folder and scripts.
class CommandLineTest : public ::testing::Test {
protected:
    AppResult Run(const std::vector<std::string>& arguments) {
        AppResult result = RunAppBinary(arguments, folder.Path());
        // An EXPECT lets the result still reach the caller, whose own checks then show the output
        // of the run that hung.
        EXPECT_FALSE(result.timedOut);
        return result;
    }
    std::string Script(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the binary opens it. A second call in the same test overwrites the first script.
        std::ofstream(folder.Path() / "script.txt") << text;
        return (folder.Path() / "script.txt").string();
    }
    // Neither "saves" nor "nested" is created here, so the binary has to make both levels itself.
    std::string DataDir() const { return (folder.Path() / "saves" / "nested").string(); }

    Orvelle::Testing::TempFolder folder;
};

bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

TEST_F(CommandLineTest, BadArgumentsExitWithCodeTwoAndOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The first six rows fail on the arguments alone. The last three depend on the file system:
    // relative names are looked up in the temporary folder, and "." is that folder itself.
    const std::vector<Case> cases = {
        {{"--bogus"}, "not expected: --bogus"},
        {{"--frames", "ten"}, "--frames: expected a whole number of frames, got 'ten'"},
        {{"--frames", "-3"}, "--frames: must not be negative"},
        {{"--frames", "5", "--seconds", "2"}, "--frames and --seconds cannot be used together"},
        {{"--size", "big"}, "--size: expected WIDTHxHEIGHT"},
        {{"--seed", "abc"}, "--seed: expected a whole number"},
        {{"--headless", "--script", "missing.txt"}, "cannot read the script 'missing.txt': no such file"},
        {{"--headless", "--script", "."}, "cannot read the script '.': it is not a file"},
        {{"--headless", "--sdk-config", "none.json"},
         "cannot use the SDK configuration: none.json: no such file"},
    };
    for (const Case& c : cases) {
        AppResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        ASSERT_EQ(result.ErrLines().size(), 1u) << c.message << " gave:\n" << result.err;
        // rfind with position 0 can match just at the start, which makes this a test for a prefix.
        EXPECT_EQ(result.err.rfind("orvelle-arena: ", 0), 0u) << result.err;
        EXPECT_TRUE(Has(result.err, c.message)) << c.message << " gave: " << result.err;
        EXPECT_EQ(result.out, "") << c.message;
    }
}

TEST_F(CommandLineTest, ADataFolderThatIsAFileIsRefusedAndLeftAlone) {
    std::ofstream(folder.Path() / "taken") << "x";
    AppResult result = Run({"--headless", "--frames", "1", "--data-dir", (folder.Path() / "taken").string()});
    EXPECT_EQ(result.exitCode, 2);
    ASSERT_EQ(result.ErrLines().size(), 1u) << result.err;
    EXPECT_TRUE(Has(result.err, "as the data folder")) << result.err;
    // Reading the first byte back shows that the file was neither emptied nor replaced; an emptied
    // file would give end-of-file here.
    EXPECT_EQ(std::ifstream(folder.Path() / "taken").get(), 'x');
}

TEST_F(CommandLineTest, ScriptProblemsNameTheirLinesAndNothingRuns) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"# warm up\n1 joystick 0 1\n\n4 jump\n", "line 4: unknown command 'jump'"},
        {"1 key Escape\n2 screenshot\n", "line 2: usage: screenshot FILE"},
        {"1 joystick 3 0\n", "line 1: joystick direction out of range"},
        {"5 quit\n3 key A\n", "line 2: frame 3 comes before frame 5 of line 1"},
        {"1 tap 12\n", "line 1: usage: tap X Y"},
    };
    for (const Case& c : cases) {
        std::string script = Script(c.script);
        AppResult result = Run({"--headless", "--frames", "10", "--data-dir", DataDir(), "--script", script});
        EXPECT_EQ(result.exitCode, 2) << c.message;
        // The script's path appears exactly as it was passed, followed by the line and the
        // problem, all from the start of stderr.
        EXPECT_EQ(result.err.rfind("orvelle-arena: " + script + ": " + c.message, 0), 0u) << result.err;
        EXPECT_EQ(result.ErrLines().size(), 1u) << result.err;
        EXPECT_EQ(result.out, "") << "the run never started";
    }
}

TEST_F(CommandLineTest, ARunOfNFramesEndsCleanly) {
    AppResult result = Run({"--headless", "--frames", "45", "--data-dir", DataDir(), "--seed", "9"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(Has(result.out, "no game scenes registered")) << result.out;
    EXPECT_TRUE(Has(result.out, "gameplay scene: ")) << result.out;
    // Game time advances by 1/60 s a frame, so 45 frames make 0.75 s whatever the real time taken.
    EXPECT_TRUE(Has(result.out, "ran 45 frames (0.75 s of game time)\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "seed 9,")) << result.out;
    // A run that asks for --headless says nothing about a window, unlike the fall-back without a
    // display in the next test.
    EXPECT_FALSE(Has(result.out, "window")) << result.out;
    EXPECT_TRUE(std::filesystem::is_directory(DataDir())) << "the data folder is created when missing";
}

TEST_F(CommandLineTest, WithoutADisplayTheRunGoesHeadlessAndDrawsOffscreenForTheScreenshot) {
    Orvelle::Testing::AppLaunch noDisplay;
    // nullopt removes a variable from the child's environment, so a display on the test machine
    // cannot leak in. SDL's dummy audio driver spares the run a sound device.
    noDisplay.environment = {{"DISPLAY", std::nullopt},
                             {"WAYLAND_DISPLAY", std::nullopt},
                             {"SDL_VIDEODRIVER", std::nullopt},
                             {"SDL_AUDIODRIVER", "dummy"}};
    // Neither --headless nor --frames is given: the run has to fall back to headless by itself and
    // end after 600 frames, which is 10 s at 60 frames a second.
    AppResult result =
        RunAppBinary({"--data-dir", DataDir(), "--screenshot", "shot.png"}, folder.Path(), noDisplay);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "no window: no display for the window")) << result.out;
    EXPECT_TRUE(Has(result.out, "; running headless\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "headless 540x960 drawn offscreen, 600 frames")) << result.out;
    EXPECT_TRUE(Has(result.out, "ran 600 frames (10.00 s of game time)\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "screenshot of frame 600 saved to 'shot.png'")) << result.out;
    // The relative name given to --screenshot resolves against the child's working folder, so the
    // picture lands here.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "shot.png"));
}

TEST_F(CommandLineTest, QuitInAScriptEndsTheRunEarly) {
    // The time "0.5s" stands for frame 30 at 60 frames a second, which keeps the script in order
    // between frames 2 and 40. The last command lies beyond the quit on purpose.
    std::string script = Script("2 joystick 1 0\n"
                                "0.5s tap 270 480\n"
                                "40 quit   # leave before the end\n"
                                "50 key Escape\n");
    AppResult result = Run({"--headless", "--frames", "100", "--data-dir", DataDir(), "--script", script});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The count is that of the parsed commands, so it includes the one after the quit.
    EXPECT_TRUE(Has(result.out, "script '" + script + "': 4 commands\n")) << result.out;
    // 40 / 60 is 0.667, printed as 0.67.
    EXPECT_TRUE(Has(result.out, "quit requested: stopped after frame 40 of 100 (0.67 s of game time)"))
        << result.out;
    EXPECT_TRUE(Has(result.out, "1 commands from frame 50 on did not run")) << result.out;
}

} // namespace
