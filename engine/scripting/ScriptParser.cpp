/*
 * Splits a script into lines and turns each into a command stamped with a frame, or into an error.
 * ParseScript strips the comment, then takes words off the front of the line: the stamp, the
 * command name, then the arguments. ReadStamp converts the stamp to a frame of at least 1. A
 * faulty line is reported once and skipped, so one pass gathers the errors of the whole script.
 */
#include "engine/scripting/ScriptParser.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// Newline is left out because ParseScript splits on it. Counting '\r' as space lets files with
// CRLF line ends read the same.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A '#' inside a word (an object named "Slot#2") is not a comment.
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Cuts the next word off the front of `rest` and leaves the remainder there. An empty result means
// the line is used up, which is what ends the argument loop. The word is a view into the script
// text, so it must be copied to outlive it.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) {
        ++end;
    }
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// Signs fail here, so "-5" falls through to the general stamp error.
bool AllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A frame number, or a time in seconds ("1.5s") turned into its frame; an error message otherwise.
bool ReadStamp(std::string_view word, double frameSeconds, int& frame, std::string& error) {
    if (AllDigits(word)) {
        long long value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Numbers too long for long long come back as an error code, while those that fit but
        // exceed INT_MAX are caught by the comparison.
        if (ec != std::errc() || end != word.data() + word.size() || value > INT_MAX) {
            error = "frame " + std::string(word) + " is past the last frame a run can reach";
            return false;
        }
        frame = value < 1 ? 1 : static_cast<int>(value);
        return true;
    }
    if (word.size() >= 2 && word.back() == 's') {
        std::string_view number = word.substr(0, word.size() - 1);
        // Digits with at most one decimal point: no sign, no exponent, no "inf".
        bool digitsSeen = false;
        int points = 0;
        for (char c : number) {
            if (c == '.') {
                ++points;
            } else if (c >= '0' && c <= '9') {
                digitsSeen = true;
            } else {
                digitsSeen = false;
                // Two points fail the test below, so a stray character is refused the same way as
                // "1.2.3s".
                points = 2;
                break;
            }
        }
        if (digitsSeen && points <= 1) {
            double seconds = 0.0;
            auto read = std::from_chars(number.data(), number.data() + number.size(), seconds);
            // Too many digits for a double: past any frame when the whole part has a digit above 0,
            // else too small to be after the first.
            const std::string_view whole = number.substr(0, number.find('.'));
            const bool large = whole.find_first_not_of('0') != std::string_view::npos;
            if (read.ec == std::errc::result_out_of_range) {
                seconds = large ? HUGE_VAL : 0.0;
            }
            // Rounds up to the first frame not before the time. With 1/60 s frames, 1.5s gives 90
            // and 1.51s gives 90.6, so 91. The small subtraction keeps a quotient that rounding
            // left just above a whole number from slipping to the next frame.
            double frames = std::ceil(seconds / frameSeconds - 1e-9);
            // Must come before the cast, since converting a double outside the range of int is
            // undefined.
            if (!std::isfinite(frames) || frames > INT_MAX) {
                error = "time " + std::string(word) + " is past the last frame a run can reach";
                return false;
            }
            frame = frames < 1 ? 1 : static_cast<int>(frames);
            return true;
        }
    }
    error = "expected a frame number or a time such as 1.5s, got '" + std::string(word) + "'";
    return false;
}

} // namespace

std::string ScriptError::ToString() const {
    return "line " + std::to_string(line) + ": " + message;
}

ParsedScript ParseScript(std::string_view text, double frameSeconds) {
    // Written as a negation so that NaN also falls back to 60 frames per second.
    if (!(frameSeconds > 0.0)) {
        frameSeconds = 1.0 / 60.0;
    }
    ParsedScript script;
    int lineNumber = 0;
    int lastFrame = 1;
    int lastFrameLine = 0;
    while (!text.empty() || lineNumber == 0) {
        size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line needs its own case: npos + 1 wraps to 0, which would hand back the whole
        // text and loop forever.
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;

        std::string_view rest = Trim(StripComment(line));
        if (rest.empty()) {
            continue;
        }
        std::string_view stamp = NextWord(rest);
        ScriptCommand command;
        command.line = lineNumber;
        std::string error;
        if (!ReadStamp(stamp, frameSeconds, command.frame, error)) {
            script.errors.push_back({lineNumber, error});
            continue;
        }
        std::string_view name = NextWord(rest);
        if (name.empty()) {
            script.errors.push_back({lineNumber, "missing a command after '" + std::string(stamp) + "'"});
            continue;
        }
        // Equal frames pass, so several commands can share one frame and keep their script order.
        if (command.frame < lastFrame) {
            script.errors.push_back({lineNumber, "frame " + std::to_string(command.frame) +
                                                     " comes before frame " + std::to_string(lastFrame) +
                                                     " of line " + std::to_string(lastFrameLine) +
                                                     "; lines must be in time order"});
            continue;
        }
        // Only accepted lines move the limit. After frame 10, a refused line at 5 leaves it at 10,
        // so a following line at 7 is refused too.
        lastFrame = command.frame;
        lastFrameLine = lineNumber;
        command.name = std::string(name);
        // Taken before the loop below, which consumes `rest` word by word.
        command.argumentText = std::string(Trim(rest));
        for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
            command.arguments.emplace_back(word);
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

} // namespace Engine
