/*
 * Turns the command line into either filled Options or a message with an exit code. CLI11 splits
 * the arguments and gathers values as text; the Read functions then check each value that was
 * given and throw BadValue when it does not fit. Both kinds of error end as a message with the
 * program's name in front. Options left out keep their defaults, and the size is read before the
 * notch, which is checked against the height.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <CLI/CLI.hpp>

namespace Orvelle::App {

namespace {

constexpr const char* ProgramName = "orvelle-arena";
// Past this, a headless run's frame counter would overflow.
constexpr double MaxSeconds = 1000000.0;
constexpr int MaxScreenSide = 16384;

// Separate from CLI11's errors so that it has its own handler, which puts the program's name
// before the message.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
bool ReadWhole(std::string_view text, T& value) {
    // Signs are refused here because from_chars would accept a minus for signed types; callers
    // that want a special message for negatives look for the sign themselves.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text: "12px" stops at the p and fails, as does a value
    // too big for T. `value` may already hold 12 by then, so callers must ignore it on failure.
    return ec == std::errc() && end == text.data() + text.size();
}

// Lets one leading minus through so that ReadFrames can tell "-3" (negative) from "1.5" (not
// whole). A lone "-" fails.
bool IsWholeNumberText(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int ReadFrames(const std::string& text) {
    if (!IsWholeNumberText(text)) {
        throw BadValue("--frames: expected a whole number of frames, got '" + text + "'");
    }
    if (text.front() == '-') {
        throw BadValue("--frames: must not be negative, got '" + text + "'");
    }
    int frames = 0;
    // Only digits are left at this point, so the one way to fail is a number too large for an int.
    if (!ReadWhole(text, frames)) {
        throw BadValue("--frames: at most " + std::to_string(std::numeric_limits<int>::max()) + ", got '" +
                       text + "'");
    }
    return frames;
}

double ReadSeconds(const std::string& text) {
    double seconds = 0.0;
    bool negative = !text.empty() && text.front() == '-';
    // The sign is taken off first, so "-2.5" is reported as negative but "-abc" as no number. The
    // finite check is needed because from_chars also reads "inf" and "nan".
    if (!ReadWhole(negative ? std::string_view(text).substr(1) : std::string_view(text), seconds) ||
        !std::isfinite(seconds)) {
        throw BadValue("--seconds: expected a number of seconds such as 2.5, got '" + text + "'");
    }
    if (negative) {
        throw BadValue("--seconds: must not be negative, got '" + text + "'");
    }
    if (seconds > MaxSeconds) {
        throw BadValue("--seconds: at most " + std::to_string(static_cast<long>(MaxSeconds)) + ", got '" +
                       text + "'");
    }
    return seconds;
}

uint64_t ReadSeed(const std::string& text) {
    uint64_t seed = 0;
    // One message covers signs, other characters and overflow, since each of them makes ReadWhole
    // fail.
    if (!ReadWhole(text, seed)) {
        throw BadValue("--seed: expected a whole number from 0 to " +
                       std::to_string(std::numeric_limits<uint64_t>::max()) + ", got '" + text + "'");
    }
    return seed;
}

void ReadSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails on the
    // leftover "x2".
    size_t x = text.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string::npos || !ReadWhole(std::string_view(text).substr(0, x), w) ||
        !ReadWhole(std::string_view(text).substr(x + 1), h)) {
        throw BadValue("--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '" + text + "'");
    }
    if (w < 1 || h < 1 || w > MaxScreenSide || h > MaxScreenSide) {
        throw BadValue("--size: each side must be from 1 to " + std::to_string(MaxScreenSide) +
                       " pixels, got '" + text + "'");
    }
    // Written only after both sides pass, so a bad size leaves the caller's values as they were.
    width = w;
    height = h;
}

int ReadNotch(const std::string& text, int height) {
    int notch = 0;
    // At least one row must remain: a height of 960 allows up to 959. Negative values never get
    // this far, as ReadWhole refuses the sign.
    if (!ReadWhole(text, notch) || notch >= height) {
        throw BadValue("--notch: expected a whole number of pixels below the screen's height (" +
                       std::to_string(height) + "), got '" + text + "'");
    }
    return notch;
}

std::filesystem::path ReadPath(const char* option, const std::string& text) {
    if (text.empty()) {
        throw BadValue(std::string(option) + ": expected a path, got an empty one");
    }
    return text;
}

// CLI11 messages can span lines; the first one says what went wrong.
std::string FirstLine(const std::string& text) {
    // Without a line break, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

} // namespace

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
    CLI::App app{"Orvelle Arena: equip your hero, then fight.", ProgramName};
    app.get_formatter()->column_width(28);

    // Numbers are read as text and checked here: CLI11 accepts hex and saturates overflow.
    Options options;
    // CLI11 stores into these by reference while parsing, so they have to outlive the parse call
    // below.
    std::string frames;
    std::string seconds;
    std::string script;
    std::string dataDir;
    std::string screenshot;
    std::string sdkConfig;
    std::string seed;
    std::string size;
    std::string notch;

    app.add_flag("--headless", options.headless, "Run without a window");
    CLI::Option* framesOption =
        app.add_option("--frames", frames, "Run this many frames, then quit")->type_name("N");
    CLI::Option* secondsOption =
        app.add_option("--seconds", seconds, "Run this many seconds (60 frames a second headless), then quit")
            ->type_name("S");
    CLI::Option* scriptOption =
        app.add_option("--script", script, "Play the input script in FILE (frame-stamped lines)")
            ->type_name("FILE");
    CLI::Option* dataDirOption =
        app.add_option("--data-dir", dataDir, "Keep saves and settings in DIR (created when missing)")
            ->type_name("DIR");
    CLI::Option* screenshotOption =
        app.add_option("--screenshot", screenshot, "Save an image of the last frame to FILE")
            ->type_name("FILE");
    CLI::Option* sdkConfigOption =
        app.add_option("--sdk-config", sdkConfig, "Configure the SDK stand-in from FILE")->type_name("FILE");
    CLI::Option* seedOption = app.add_option("--seed", seed, "Seed the random generator")->type_name("N");
    app.add_flag("--log", options.forceLog, "Keep the engine log on for the whole run");
    app.add_flag("--demo", options.demo, "Show the engine demo scene instead of the game");
    CLI::Option* sizeOption =
        app.add_option("--size", size, "Screen size in pixels (default 540x960)")->type_name("WxH");
    CLI::Option* notchOption =
        app.add_option("--notch", notch,
                       "Leave the top N pixels out of the safe area, as a phone's notch does")
            ->type_name("N");

    // Holds borrowed pointers into `arguments`, which stays unchanged until parsing is done. The
    // program's name goes first because CLI11 does not treat argv[0] as an option.
    std::vector<const char*> argv;
    argv.push_back(ProgramName);
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }

    OptionsResult result;
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
        // An option tests true when it was given, whatever its value, so "--frames 0 --seconds 5"
        // is refused too.
        if (*framesOption && *secondsOption) {
            throw BadValue("--frames and --seconds cannot be used together");
        }
        if (*framesOption) {
            options.frames = ReadFrames(frames);
        }
        if (*secondsOption) {
            options.seconds = ReadSeconds(seconds);
        }
        if (*scriptOption) {
            options.scriptFile = ReadPath("--script", script);
        }
        if (*dataDirOption) {
            options.dataDir = ReadPath("--data-dir", dataDir);
        }
        if (*screenshotOption) {
            options.screenshotFile = ReadPath("--screenshot", screenshot);
        }
        if (*sdkConfigOption) {
            options.sdkConfigFile = ReadPath("--sdk-config", sdkConfig);
        }
        if (*seedOption) {
            options.seed = ReadSeed(seed);
        }
        if (*sizeOption) {
            ReadSize(size, options.width, options.height);
        }
        if (*notchOption) {
            // Relies on the size having been read above; without --size the default height is the
            // limit.
            options.notch = ReadNotch(notch, options.height);
        }
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to stand before the general one,
        // or asking for help would end as a usage error.
        result.message = app.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& error) {
        result.message = std::string(ProgramName) + ": " + FirstLine(error.what()) + " (see --help)";
        result.exitCode = UsageExitCode;
        return result;
    } catch (const BadValue& error) {
        result.message = std::string(ProgramName) + ": " + error.what();
        result.exitCode = UsageExitCode;
        return result;
    }
    // Reached only when every value has passed; the error and help paths return without setting
    // the options.
    result.options = std::move(options);
    return result;
}

} // namespace Orvelle::App
