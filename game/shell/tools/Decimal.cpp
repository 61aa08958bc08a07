/*
 * Holds decimal numbers as a sign, an integer coefficient and a count of decimal places, and does
 * its arithmetic on those integers. Floating-point input is printed to a fixed number of
 * significant digits and parsed back, which drops binary noise. Dividing by a thousand only moves
 * the point, and Rounded does the rounding for both parsing and division when a value has more
 * than MaxScale places.
 */
#include "game/shell/tools/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Tools {

namespace {

using Coefficient = unsigned __int128;

/// 2^96 - 1, the largest coefficient.
constexpr Coefficient MaxCoefficient = (static_cast<Coefficient>(1) << 96) - 1;

// The exponent must not exceed 38: 10^38 still fits in 128 bits, 10^39 does not. Zero or less
// gives 1.
Coefficient PowerOfTen(int exponent) {
    Coefficient power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

} // namespace

// Any long long fits in the 96-bit limit, so no clamping is needed.
Decimal::Decimal(long long value) {
    _negative = value < 0;
    // Through unsigned arithmetic, so the most negative value has a magnitude too.
    _coefficient = _negative ? static_cast<Coefficient>(0ULL - static_cast<unsigned long long>(value))
                             : static_cast<Coefficient>(static_cast<unsigned long long>(value));
}

Decimal::Decimal(float value) {
    // Returning early leaves the member defaults, which are zero.
    if (std::isnan(value)) {
        return;
    }
    char text[64];
    // One digit before the point and six after make 7 significant digits. 0.1f prints as
    // 1.000000e-01, is read as 1000000 with 7 places, and is stripped to 1 with 1 place.
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    *this = FromScientific(text);
}

Decimal::Decimal(double value) {
    if (std::isnan(value)) {
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    *this = FromScientific(text);
}

Decimal Decimal::FromScientific(const char* text) {
    // text is "[-]d.ddd...e[+-]xx", or "inf".
    bool negative = *text == '-';
    if (negative) {
        ++text;
    }
    // Infinity has no digits to parse, so it is held at the largest coefficient with its sign.
    if (*text == 'i' || *text == 'I') {
        return Decimal(negative, MaxCoefficient, 0);
    }
    Coefficient digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; *text != 'e' && *text != 'E' && *text != '\0'; ++text) {
        if (*text == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<Coefficient>(*text - '0');
        fractionDigits += afterPoint ? 1 : 0;
    }
    const int exponent = *text != '\0' ? std::atoi(text + 1) : 0;
    // The exponent moves the point: 1.500000e+03 has 6 fraction digits, so 1500000 gets 6 - 3 = 3
    // places and is then stripped to 1500.
    int scale = fractionDigits - exponent;
    if (scale < 0) {
        // A whole number with zeros after its significant digits.
        for (; scale < 0; ++scale) {
            // Checked before multiplying, so the coefficient cannot pass the limit; larger
            // magnitudes are held there.
            if (digits > MaxCoefficient / 10) {
                return Decimal(negative, MaxCoefficient, 0);
            }
            digits *= 10;
        }
    }
    Decimal result(negative, digits, scale);
    if (scale > MaxScale) {
        result = result.Rounded(MaxScale);
    }
    result.StripTrailingZeros(0);
    return result;
}

// Equality compares coefficient and places, so 1.20 and 1.2 differ until stripped. Zero loses all
// its places down to the minimum.
void Decimal::StripTrailingZeros(int minimumScale) {
    while (_scale > minimumScale && _coefficient % 10 == 0) {
        _coefficient /= 10;
        --_scale;
    }
}

bool Decimal::AtLeast(long long whole) const {
    const Decimal other(whole);
    // With different signs the non-negative side is the larger, so the answer is true exactly when
    // the other is negative.
    if (IsNegative() != other.IsNegative()) {
        return other.IsNegative();
    }
    // Same sign: compare the whole part of this value with the other's magnitude.
    const Coefficient unit = PowerOfTen(_scale);
    const Coefficient wholePart = _coefficient / unit;
    const bool hasFraction = _coefficient % unit != 0;
    // A fraction raises a non-negative value but lowers a negative one. 5.5 is at least 5, while
    // -5.5 is not at least -5, although both whole parts are 5.
    if (!IsNegative()) {
        return wholePart >= other._coefficient;
    }
    return wholePart < other._coefficient || (wholePart == other._coefficient && !hasFraction);
}

Decimal Decimal::DividedByThousand() const {
    Decimal result = *this;
    // Three more places divide by 1000 without touching the coefficient: 1205 becomes 1.205.
    // Rounding happens only past 28 places.
    result._scale += 3;
    if (result._scale > MaxScale) {
        result = result.Rounded(MaxScale);
    }
    result.StripTrailingZeros(0);
    return result;
}

Decimal Decimal::Rounded(int places) const {
    if (_scale <= places) {
        return *this;
    }
    const int dropped = _scale - places;
    // The divisor would overflow 128 bits here. A coefficient of at most 96 bits is far below half
    // of 10^39, so the result is zero anyway.
    if (dropped > 38) {
        return Decimal(_negative, 0, places);
    }
    const Coefficient divisor = PowerOfTen(dropped);
    Coefficient quotient = _coefficient / divisor;
    const Coefficient remainder = _coefficient % divisor;
    const Coefficient half = divisor / 2;
    // On an exact tie only an odd quotient goes up: to one place, 1.25 gives 12 and stays 1.2,
    // while 1.35 gives 13 and becomes 1.4.
    if (remainder > half || (remainder == half && quotient % 2 == 1)) {
        ++quotient;
    }
    return Decimal(_negative, quotient, places);
}

std::string Decimal::ToString() const {
    std::string digits;
    Coefficient rest = _coefficient;
    // The body runs at least once, so zero still yields a digit.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    } while (rest != 0);
    if (_scale > 0) {
        // Zeros are added until one digit stands before the point: 5 with 3 places becomes 0005,
        // then 0.005.
        if (static_cast<int>(digits.size()) <= _scale) {
            digits.insert(0, static_cast<size_t>(_scale) - digits.size() + 1, '0');
        }
        digits.insert(digits.end() - _scale, '.');
    }
    // IsNegative is false for a zero coefficient, so -0.001 rounded to two places prints as 0.00
    // without a minus.
    return IsNegative() ? "-" + digits : digits;
}

} // namespace Tools
