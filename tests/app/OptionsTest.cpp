/*
 * Checks how ParseOptions turns an argument list into either filled options or a refusal. The
 * tests hand over the arguments without a program name and look at ShouldRun() first: when it is
 * true the options can be read, otherwise message and exitCode carry the outcome. Edge values and
 * bad input sit in tables of rows that one loop runs through, so a new value usually needs just a
 * new row, and the failure text names the row it came from.
 */
#include "app/Options.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::App;

namespace {

TEST(OptionsTest, NoArgumentsGiveTheDefaults) {
    OptionsResult result = ParseOptions({});
    // This has to be an ASSERT, because the next line dereferences result.options, which must hold
    // a value for that.
    ASSERT_TRUE(result.ShouldRun()) << result.message;
    const Options& o = *result.options;
    EXPECT_FALSE(o.headless);
    // The frame count is an optional, so this checks that no value is held. A given 0 would fail
    // here, since "--frames 0" is a value of its own.
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seconds);
    EXPECT_FALSE(o.scriptFile);
    EXPECT_FALSE(o.dataDir);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.forceLog);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
}

TEST(OptionsTest, ReadsEveryOption) {
    // The seed uses the --name=value form and the other values follow as separate arguments, so
    // both spellings are covered. --seconds has to stay out, as it is refused together with
    // --frames. The seed is 2^64 - 1, the largest unsigned 64-bit number, which a detour through a
    // signed integer or a double would not preserve.
    OptionsResult result =
        ParseOptions({"--headless", "--frames", "120", "--script", "play.txt", "--data-dir", "/tmp/data",
                      "--screenshot", "shot.png", "--sdk-config", "sdk.json", "--seed=18446744073709551615",
                      "--log", "--size", "1080x1920", "--notch", "90"});
    ASSERT_TRUE(result.ShouldRun()) << result.message;
    const Options& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_FALSE(o.seconds);
    EXPECT_EQ(o.scriptFile, "play.txt");
    EXPECT_EQ(o.dataDir, "/tmp/data");
    EXPECT_EQ(o.screenshotFile, "shot.png");
    EXPECT_EQ(o.sdkConfigFile, "sdk.json");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.forceLog);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    // The notch has to stay below the screen's height, which --size sets to 1920 here, so 90 fits.
    EXPECT_EQ(o.notch, 90);
}

TEST(OptionsTest, ReadsSecondsAndEdgeValues) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<int> frames;
        std::optional<double> seconds;
    };
    // The second and third columns are the expected frames and seconds, with {} for the one that
    // must stay unset. The last row is the largest 32-bit int; one more is refused in the table of
    // bad arguments.
    const std::vector<Case> cases = {
        {{"--seconds", "2.5"}, {}, 2.5},
        {{"--seconds", "0"}, {}, 0.0},
        {{"--seconds", "1e3"}, {}, 1000.0},
        {{"--frames", "0"}, 0, {}},
        {{"--frames", "2147483647"}, 2147483647, {}},
    };
    for (const Case& c : cases) {
        OptionsResult result = ParseOptions(c.arguments);
        // Naming the row by arguments[1] relies on each row having an option and a value.
        ASSERT_TRUE(result.ShouldRun()) << c.arguments[1] << ": " << result.message;
        EXPECT_EQ(result.options->frames, c.frames) << c.arguments[1];
        // Comparing doubles exactly works because 2.5, 0 and 1000 have exact binary forms. A row
        // such as 0.1 would depend on rounding.
        EXPECT_EQ(result.options->seconds, c.seconds) << c.arguments[1];
    }
}

TEST(OptionsTest, BadArgumentsGiveOneLineAndUsageCode) {
    struct Case {
        std::vector<std::string> arguments;
        // A fragment that has to occur in the message, not the whole text. Rows that begin with
        // "orvelle-arena: " check the prefix too, and a bare "--frames" just checks that the
        // option is named.
        const char* message;
    };
    // Some rows differ by one step from accepted input. "0x960" has the right form with a width of
    // 0, so it gets the range message, while "540X960" fails on the form because of its capital X.
    // A notch of 960 is refused since the default height is 960 and the notch must be strictly
    // below it.
    const std::vector<Case> cases = {
        {{"--bogus"}, "orvelle-arena: The following argument was not expected: --bogus (see --help)"},
        {{"stray"}, "The following argument was not expected: stray"},
        {{"--frames"}, "--frames"},
        {{"--frames", "abc"}, "orvelle-arena: --frames: expected a whole number of frames, got 'abc'"},
        {{"--frames", "1.5"}, "--frames: expected a whole number of frames, got '1.5'"},
        {{"--frames", "0x10"}, "--frames: expected a whole number of frames, got '0x10'"},
        {{"--frames", "-5"}, "orvelle-arena: --frames: must not be negative, got '-5'"},
        {{"--frames=-1"}, "--frames: must not be negative, got '-1'"},
        {{"--frames", "2147483648"}, "--frames: at most 2147483647, got '2147483648'"},
        {{"--frames", "5", "--frames", "6"}, "--frames"},
        {{"--frames", "5", "--seconds", "1"},
         "orvelle-arena: --frames and --seconds cannot be used together"},
        {{"--seconds", "-2"}, "--seconds: must not be negative, got '-2'"},
        {{"--seconds", "nan"}, "--seconds: expected a number of seconds such as 2.5, got 'nan'"},
        {{"--seconds", "inf"}, "--seconds: expected a number of seconds such as 2.5, got 'inf'"},
        {{"--seconds", "1,5"}, "--seconds: expected a number of seconds such as 2.5, got '1,5'"},
        {{"--seconds", "2000000"}, "--seconds: at most 1000000, got '2000000'"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        {{"--seed", "18446744073709551616"}, "--seed: expected a whole number"},
        {{"--size", "540"}, "--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '540'"},
        {{"--size", "540x"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "x960"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "-540x960"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "540X960"}, "--size: expected WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size: each side must be from 1 to 16384 pixels, got '0x960'"},
        {{"--size", "540x99999"}, "--size: each side must be from 1 to 16384 pixels"},
        {{"--notch", "960"},
         "--notch: expected a whole number of pixels below the screen's height (960), got '960'"},
        {{"--notch", "-5"}, "--notch: expected a whole number of pixels"},
        {{"--script", ""}, "--script: expected a path, got an empty one"},
        {{"--data-dir="}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir: expected a path, got an empty one"},
    };
    for (const Case& c : cases) {
        OptionsResult result = ParseOptions(c.arguments);
        // The row's arguments are joined for the failure text, as some rows hold a single argument
        // and have no arguments[1] to show.
        std::string shown;
        for (const std::string& a : c.arguments) {
            shown += a + " ";
        }
        EXPECT_FALSE(result.ShouldRun()) << shown;
        EXPECT_EQ(result.exitCode, UsageExitCode) << shown;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << shown << "gave: " << result.message;
        // Finding no newline proves the message is one line, without even a line break at its end.
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << shown << "gave: " << result.message;
    }
}

TEST(OptionsTest, HelpListsTheOptionsAndExitsCleanly) {
    OptionsResult result = ParseOptions({"--help"});
    EXPECT_FALSE(result.ShouldRun());
    // Help does not run the game, yet it is no error: ShouldRun() being false has to be read
    // together with the exit code.
    EXPECT_EQ(result.exitCode, 0);
    // The names of the values are part of the fragments, so renaming N or FILE in the help text
    // fails here as well.
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--script FILE", "--data-dir DIR",
                               "--screenshot FILE", "--sdk-config FILE", "--seed N", "--log", "--size WxH"}) {
        EXPECT_NE(result.message.find(option), std::string::npos) << option;
    }
}

} // namespace
