/*
 * Turns floating-point numbers into decimal text, or into the double whose text is short, without
 * losing the value. All three functions start from std::to_chars, which yields the fewest digits
 * that read back the same and ignores the locale. DoubleText then lays those digits out itself.
 */
#include "engine/storage/JsonNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace Engine::Json {

std::string ShortestText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double FloatAsDouble(float value) {
    const double exact = static_cast<double>(value);
    // Infinity and NaN have no decimal digits to shorten.
    if (!std::isfinite(value)) {
        return exact;
    }
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    auto read = std::from_chars(buffer, written.ptr, shortest);
    // Reading the float's text as a double rounds once more; in rare cases that lands the double on
    // the other side of a float rounding boundary, so check before trusting it.
    if (read.ec != std::errc() || static_cast<float>(shortest) != value ||
        std::signbit(shortest) != std::signbit(value)) {
        return exact;
    }
    return shortest;
}

std::string DoubleText(double value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));

    std::string result;
    if (text.starts_with('-')) {
        result += '-';
        text.remove_prefix(1);
    }
    // "d.ddde±x": collect the digits and the exponent of the first one.
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int count = static_cast<int>(digits.size());

    if (exponent >= 21 || exponent < -6) {
        result += digits[0];
        if (count > 1) {
            result += '.';
            result.append(digits, 1);
        }
        result += exponent < 0 ? "e-" : "e+";
        result += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        // All digits lie before the point: 100.0 has digits "1" and exponent 2, so two zeros and
        // ".0" follow.
        if (count <= exponent + 1) {
            result += digits;
            result.append(static_cast<size_t>(exponent + 1 - count), '0');
            result += ".0";
        } else {
            // The point falls inside the digits: "12345" with exponent 3 splits after four, giving
            // "1234.5".
            result.append(digits, 0, static_cast<size_t>(exponent + 1));
            result += '.';
            result.append(digits, static_cast<size_t>(exponent + 1));
        }
    } else {
        result += "0.";
        // For 0.00012 the digits are "12" and the exponent is -4, so three zeros come first.
        result.append(static_cast<size_t>(-exponent - 1), '0');
        result += digits;
    }
    return result;
}

} // namespace Engine::Json
