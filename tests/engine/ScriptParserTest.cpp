/*
 * Checks how script text becomes stamped commands, or errors that carry line numbers. A line holds
 * a stamp, a command name and optional arguments, and the stamp is either a frame number or a time
 * in seconds that is converted to a frame. Bad lines are reported and skipped while the rest is
 * still read, so several tests check both the errors and the commands that survive.
 */
#include "engine/scripting/ScriptParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(ScriptParserTest, ReadsStampsCommandsAndArguments) {
    ParsedScript script = ParseScript("# a comment line\n"
                                      "\n"
                                      "10 joystick 0.5 1   # trailing comment\n"
                                      "  12\ttap 270 480\r\n"
                                      "20 tap Canvas/Main Menu/Slot#2\n"
                                      "20 quit\n");
    // gtest evaluates the streamed message only when the check fails, so errors[0] is not touched
    // for a script that parsed well.
    ASSERT_TRUE(script.Ok()) << script.errors[0].ToString();
    ASSERT_EQ(script.commands.size(), 4u);

    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[0].frame, 10);
    EXPECT_EQ(script.commands[0].name, "joystick");
    EXPECT_EQ(script.commands[0].arguments, (std::vector<std::string>{"0.5", "1"}));

    // This line has leading spaces, a tab after the stamp and a carriage return at its end; none
    // of them may end up in the arguments.
    EXPECT_EQ(script.commands[1].line, 4);
    EXPECT_EQ(script.commands[1].arguments, (std::vector<std::string>{"270", "480"}));

    // A path keeps its inner spaces, and a '#' inside a word is part of it.
    EXPECT_EQ(script.commands[2].argumentText, "Canvas/Main Menu/Slot#2");
    // The split list breaks the path at its space, so a command that takes a path needs
    // argumentText.
    EXPECT_EQ(script.commands[2].arguments, (std::vector<std::string>{"Canvas/Main", "Menu/Slot#2"}));

    EXPECT_EQ(script.commands[3].name, "quit");
    EXPECT_TRUE(script.commands[3].arguments.empty());
    EXPECT_TRUE(script.commands[3].argumentText.empty());
}

TEST(ScriptParserTest, StampsNameTheFrameTheyRunBefore) {
    struct Case {
        std::string stamp;
        int frame;
    };
    // At 60 frames a second, frame N starts at N/60 s of game time.
    const Case cases[] = {
        {"0", 1},
        {"1", 1},
        {"7", 7},
        {"0s", 1},
        {"0.01s", 1},
        {"0.02s", 2},
        {"0.5s", 30},
        {"1s", 60},
        {"1.5s", 90},
        {"2.s", 120},
        {".25s", 15},
        {std::string(400, '0') + "7", 7},
        {"0." + std::string(400, '0') + "1s", 1},
    };
    for (const Case& c : cases) {
        ParsedScript script = ParseScript(c.stamp + " quit");
        ASSERT_TRUE(script.Ok()) << c.stamp << ": " << script.errors[0].ToString();
        EXPECT_EQ(script.commands[0].frame, c.frame) << c.stamp;
    }
    // The second argument is the length of a frame in seconds, so one second at 0.1 is frame 10.
    EXPECT_EQ(ParseScript("1s quit", 0.1).commands[0].frame, 10);
}

TEST(ScriptParserTest, ReportsBadLinesWithTheirNumbers) {
    struct Case {
        std::string line;
        const char* message;
    };
    // Signs, exponents and fractions without the s suffix are refused. The value 99999999999 is
    // above 2147483647, the largest 32-bit int, so it must be reported and not wrapped into a
    // small frame.
    const Case cases[] = {
        {"abc tap 1 2", "expected a frame number or a time such as 1.5s, got 'abc'"},
        {"-5 tap 1 2", "got '-5'"},
        {"+5 tap 1 2", "got '+5'"},
        {"1.5 tap 1 2", "got '1.5'"},
        {"1e3s quit", "got '1e3s'"},
        {"infs quit", "got 'infs'"},
        {"1..5s quit", "got '1..5s'"},
        {"s quit", "got 's'"},
        {"12", "missing a command after '12'"},
        {"99999999999 quit", "frame 99999999999 is past the last frame a run can reach"},
        {"99999999999s quit", "time 99999999999s is past the last frame a run can reach"},
        // Too long for any number type: refused, never read as frame 1.
        {std::string(400, '9') + " quit", "is past the last frame a run can reach"},
        {std::string(400, '9') + "s quit", "is past the last frame a run can reach"},
        {"1" + std::string(400, '0') + ".5s quit", "is past the last frame a run can reach"},
    };
    for (const Case& c : cases) {
        // The blank second line counts, which puts the bad line at 3.
        ParsedScript script = ParseScript(std::string("1 quit\n\n") + c.line + "\n");
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors[0].line, 3) << c.line;
        EXPECT_NE(script.errors[0].message.find(c.message), std::string::npos)
            << c.line << " gave: " << script.errors[0].message;
        EXPECT_EQ(script.commands.size(), 1u) << c.line;
    }
}

TEST(ScriptParserTest, StampsMustNotGoBackInTime) {
    ParsedScript script = ParseScript("5 key A\n"
                                      "5 key B\n"
                                      "1s key C\n" // frame 60
                                      "59 key D\n"
                                      "60 key E\n");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].ToString(),
              "line 4: frame 59 comes before frame 60 of line 3; lines must be in time order");
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_EQ(script.commands.back().line, 5);
}

TEST(ScriptParserTest, KeepsReadingAfterAnErrorAndReportsEveryBadLine) {
    ParsedScript script = ParseScript("1 tap 1 2\nx y\n3 key W\n4\n5 quit");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_EQ(script.errors[1].line, 4);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[2].line, 5);
}

TEST(ScriptParserTest, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    // Covers no text, bare line ends of both kinds, and an indented comment that ends without a
    // newline.
    for (const char* text : {"", "\n\n", "# nothing\n   # still nothing", "\r\n"}) {
        ParsedScript script = ParseScript(text);
        EXPECT_TRUE(script.Ok()) << text;
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

} // namespace
