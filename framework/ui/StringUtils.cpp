/*
 * Turns numbers, colours, byte sizes and durations into display text, and parses integers in a
 * given base and hex colours. The functions are independent and keep no changing state. Durations
 * are first split by PartsOf, then joined with unit texts that StringUtilsTranslate returns in a
 * fixed order, so they are picked by index. The comma and dot templates of the header make plain
 * text first and pass it to InsertThousandsSeparators. Both parsers rely on DigitValue and throw
 * on a bad digit.
 */
#include "framework/ui/StringUtils.h"

#include "framework/ui/StringUtilsTranslate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Orvelle::Core::Ui {

namespace {

// Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123".
std::string TwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

/// Lower case for ASCII and Cyrillic letters, the scripts of the unit tables that have case.
std::string ToLower(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            result += static_cast<char>(std::tolower(c));
            continue;
        }
        if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            // Joins a two-byte UTF-8 sequence into its code point. Both bytes are rebuilt
            // afterwards because the lead byte can change: "С" is D0 A1 (0x421), and its lower
            // case 0x441 is D1 81.
            unsigned int cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (cp >= 0x410 && cp <= 0x42F) {
                cp += 0x20;
            } else if (cp >= 0x400 && cp <= 0x40F) {
                // The letters before 0x410 have their lower case 0x50 further on, not 0x20: "Ё"
                // 0x401 becomes "ё" 0x451.
                cp += 0x50;
            }
            result += static_cast<char>(0xC0 | (cp >> 6));
            result += static_cast<char>(0x80 | (cp & 0x3F));
            ++i;
            continue;
        }
        // Bytes of other scripts pass through unchanged, so Chinese, Japanese and Korean units
        // stay intact.
        result += static_cast<char>(c);
    }
    return result;
}

struct SpanParts {
    long long days, hours, minutes, seconds;
    bool hasDays, hasHours;
};

// Days are not wrapped, the other parts are remainders, and milliseconds below a full second are
// dropped: 93,784,000 ms gives 1 day, 2 hours, 3 minutes and 4 seconds. Division truncates toward
// zero, so a negative span gives parts that are zero or negative.
SpanParts PartsOf(std::chrono::milliseconds span) {
    long long ms = span.count();
    SpanParts parts{};
    parts.days = ms / 86'400'000;
    parts.hours = ms / 3'600'000 % 24;
    parts.minutes = ms / 60'000 % 60;
    parts.seconds = ms / 1000 % 60;
    parts.hasDays = parts.days != 0;
    parts.hasHours = parts.hours != 0;
    return parts;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    // Larger than any base used here, so the callers' single range check also rejects characters
    // that are no digits.
    return 99;
}

} // namespace

std::string StringUtils::ShortestText(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value. It
    // adds no terminator, so the length comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string StringUtils::ShortestText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string StringUtils::GetCoordinatesXY(Engine::Vector2 coord) {
    return "x:" + ShortestText(coord.x) + " y:" + ShortestText(coord.y);
}

std::string StringUtils::GetCoordinatesXYZ(Engine::Vector3 coord) {
    return "x:" + ShortestText(coord.x) + " y:" + ShortestText(coord.y) + " z:" + ShortestText(coord.z);
}

std::string StringUtils::IntToRoman(int num) {
    static const std::array<std::pair<const char*, int>, 13> numerals{{{"M", 1000},
                                                                       {"CM", 900},
                                                                       {"D", 500},
                                                                       {"CD", 400},
                                                                       {"C", 100},
                                                                       {"XC", 90},
                                                                       {"L", 50},
                                                                       {"XL", 40},
                                                                       {"X", 10},
                                                                       {"IX", 9},
                                                                       {"V", 5},
                                                                       {"IV", 4},
                                                                       {"I", 1}}};
    std::string result;
    // Takes the largest value that still fits, so the table must stay in descending order. The
    // subtractive pairs are entries of their own: 1994 becomes M, CM, XC, IV. Thousands simply
    // repeat, so 4000 is "MMMM".
    for (const auto& [symbol, value] : numerals) {
        while (num >= value) {
            result += symbol;
            num -= value;
        }
    }
    return result;
}

int StringUtils::GetNumberSystemValue(NumberSystem system) {
    switch (system) {
    case NumberSystem::Binary:
        return 2;
    case NumberSystem::Octal:
        return 8;
    case NumberSystem::Hexadecimal:
        return 16;
    }
    return 10;
}

std::string StringUtils::IntToOtherSystem(int intValue, NumberSystem system) {
    int base = GetNumberSystemValue(system);
    if (base == 10) {
        return std::to_string(intValue);
    }
    char buffer[40];
    // The unsigned cast produces the two's complement form: -1 in base 16 is "ffffffff". The
    // longest result, 32 binary digits, fits the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(intValue), base);
    return std::string(buffer, result.ptr);
}

int StringUtils::OtherSystemToInt(std::string_view value, NumberSystem system) {
    int base = GetNumberSystemValue(system);
    std::string_view digits = value;
    bool negative = false;
    // A sign is accepted only in base 10. In the other bases it stays in the text and fails as a
    // digit, since negative numbers are written there as bit patterns.
    if (base == 10 && !digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // The length check leaves a bare "0x" whole, and its "x" is then rejected as a digit.
    if (base == 16 && digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
    }
    if (digits.empty()) {
        throw std::invalid_argument("\"" + std::string(value) + "\" is not a number in base " +
                                    std::to_string(base));
    }
    uint64_t number = 0;
    for (char c : digits) {
        int digit = DigitValue(c);
        if (digit >= base) {
            throw std::invalid_argument("\"" + std::string(value) + "\" is not a number in base " +
                                        std::to_string(base));
        }
        number = number * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        // Checking after each digit keeps the number within 32 bits before the next
        // multiplication, so the 64-bit value cannot overflow on long input.
        if (number > 0xFFFFFFFFull) {
            throw std::out_of_range("\"" + std::string(value) + "\" does not fit in 32 bits");
        }
    }
    if (base != 10) {
        // Reverses the unsigned cast of IntToOtherSystem: "ffffffff" gives -1.
        return static_cast<int32_t>(static_cast<uint32_t>(number));
    }
    // The negative range reaches one further. 2147483648 has no positive int, so the negation
    // below is done in 64 bits.
    if (negative ? number > 2147483648ull : number > 2147483647ull) {
        throw std::out_of_range("\"" + std::string(value) + "\" does not fit in 32 bits");
    }
    return negative ? static_cast<int>(-static_cast<int64_t>(number)) : static_cast<int>(number);
}

uint8_t StringUtils::ToByte(float f) {
    // Written as a negated comparison so that NaN also gives 0 and never reaches the cast.
    if (!(f >= 0.0f)) {
        return 0;
    }
    return static_cast<uint8_t>(std::min(f, 1.0f) * 255.0f);
}

std::string StringUtils::RGBToHex(Engine::Color color) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return buffer;
}

Engine::Color StringUtils::HexToRGB(std::string_view color) {
    std::string hex;
    for (char c : color) {
        if (c != '#') {
            hex += c;
        }
    }
    // Short form doubles each digit: "f80" becomes "ff8800", which gives 255, 136, 0. The length
    // is checked before the digits, so text of a wrong length gives black and does not throw.
    if (hex.size() == 3) {
        hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    } else if (hex.size() != 6) {
        return {0, 0, 0, 1};
    }
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        int high = DigitValue(hex[2 * i]);
        int low = DigitValue(hex[2 * i + 1]);
        if (high >= 16 || low >= 16) {
            throw std::invalid_argument("\"" + std::string(color) + "\" is not a hex colour");
        }
        channels[i] = static_cast<float>(high * 16 + low);
    }
    return {channels[0], channels[1], channels[2], 1};
}

std::string StringUtils::GetReadableSize(int64_t byteSize) {
    auto units = StringUtilsTranslate::GetSizeTranslate();
    double value = static_cast<double>(byteSize);
    size_t unit = 0;
    // Stops at the last unit, so larger sizes just grow in number. A negative size never enters
    // the loop and stays in bytes.
    while (value >= 1024 && unit + 1 < units.size()) {
        value /= 1024;
        ++unit;
    }
    // "0.##": hundredths, halves away from zero, no trailing zeros.
    double hundredths = std::round(value * 100);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100);
    std::string text = buffer;
    // The text has two decimals here, so erasing zeros stops at the point at the latest: "1.50"
    // becomes "1.5", and "100.00" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    if (text == "-0") {
        text = "0";
    }
    return text + " " + units[unit];
}

std::string StringUtils::GetShortedFromDouble(double val, bool useRValue) {
    static const std::array<const char*, 17> suffixes{"",  "K", "M", "B", "T", "q", "Q", "s", "S",
                                                      "O", "N", "d", "U", "D", "!", "@", "#"};
    if (std::isnan(val)) {
        return "0";
    }
    int k = 0;
    double a = 1;
    // Each pass moves up one suffix. Negative values never enter, so -5000 stays "-5000". The
    // limit of 34 keeps the suffix index below within the table, and infinity ends there too.
    while (val + 0.01 >= a * 1000) {
        a *= 1000;
        ++k;
        if (k >= 34) {
            return "MaxNum";
        }
    }
    std::string suffix = k < 17 ? suffixes[k] : std::string("#") + suffixes[k - 17];
    double whole = std::trunc(val / a);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    std::string p = buffer;
    if (p == "-0") {
        p = "0";
    }
    int d = static_cast<int>(p.size());
    if (!useRValue || d >= 3 || k == 0) {
        return p + suffix;
    }
    // The tiny addition keeps binary rounding from taking a digit away (2050 is 2.05K, not 2.04K).
    int decimals = 3 - d;
    long long f = static_cast<long long>((val / a - whole) * std::pow(10.0, decimals) + 1e-9);
    std::string fraction = std::to_string(f);
    // Restores the leading zeros lost in the integer: for 2050 the fraction is 5 with two
    // decimals, so it becomes "05".
    if (static_cast<int>(fraction.size()) < decimals) {
        fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    }
    return p + "." + fraction + suffix;
}

// The unit table, and with it isFull, matters only when cutDays is set and the span has days.
std::string StringUtils::GetTimeFormated(std::chrono::milliseconds span, bool cutDays, bool isFull) {
    auto units = StringUtilsTranslate::GetTimeTranslate(isFull);
    SpanParts parts = PartsOf(span);
    std::string text;
    if (parts.hasDays) {
        text += cutDays ? std::to_string(parts.days) + units[0] + " " : std::to_string(parts.days) + ":";
    }
    if (parts.hasHours) {
        text += TwoDigits(parts.hours) + ":";
    }
    return text + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string StringUtils::GetTime(std::chrono::milliseconds span, bool isFull) {
    auto units = StringUtilsTranslate::GetTimeTranslate(isFull);
    // A negative span is shown as its absolute value, so the positive check below finds its parts.
    SpanParts parts = PartsOf(span < std::chrono::milliseconds::zero() ? -span : span);
    std::string text;
    const long long leading[3] = {parts.days, parts.hours, parts.minutes};
    for (int i = 0; i < 3; ++i) {
        if (leading[i] > 0) {
            text += std::to_string(leading[i]) + ToLower(units[i]) + " ";
        }
    }
    // Seconds are written even when zero, so an empty span still gives text, "0s" in English.
    return text + std::to_string(parts.seconds) + ToLower(units[3]);
}

std::string StringUtils::InsertThousandsSeparators(std::string text, char separator) {
    // Only the digits of the whole part are grouped: a sign stays in front, decimals stay as they are.
    size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    // Goes from the leftmost separator to the rightmost, measuring from the end of the digits, and
    // moves the end by one after each insertion. For 1234567 the 6 gives "1,234567" and the 3
    // gives "1,234,567".
    for (size_t n : {12u, 9u, 6u, 3u}) {
        if (end - start > n) {
            text.insert(end - n, 1, separator);
            ++end;
        }
    }
    return text;
}

} // namespace Orvelle::Core::Ui
