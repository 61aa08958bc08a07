#pragma once

#include <cstdint>
#include <string>

namespace Tools {

/// A decimal number as the number texts need it: an exact integer coefficient and a count of
/// decimal places, so that dividing by 1000 and rounding to places are exact (1.205 stays 1.205,
/// which no double can hold). Its range is the one of a 96-bit coefficient with up to 28 places;
/// larger magnitudes are held at that limit.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    Decimal(int value) : Decimal(static_cast<long long>(value)) {}
    Decimal(long value) : Decimal(static_cast<long long>(value)) {}
    Decimal(long long value);
    /// The float's value to 7 significant digits, without trailing zeros (0.1f is 0.1). NaN is 0.
    Decimal(float value);
    /// The double's value to 15 significant digits, without trailing zeros. NaN is 0.
    Decimal(double value);

    [[nodiscard]] bool IsNegative() const { return _negative && _coefficient != 0; }
    /// True when the value is at least `whole`.
    [[nodiscard]] bool AtLeast(long long whole) const;
    /// The exact value divided by 1000, with no trailing zeros after the point.
    [[nodiscard]] Decimal DividedByThousand() const;
    /// Rounded to `places` decimal places, ties to the even digit. A value with more places keeps
    /// exactly `places` (1.204 to 2 places is 1.20); one with fewer is unchanged.
    [[nodiscard]] Decimal Rounded(int places) const;
    /// Plain decimal text with "." as the separator, no grouping, no exponent.
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Decimal&) const = default;

private:
    using Coefficient = unsigned __int128;

    Decimal(bool negative, Coefficient coefficient, int scale)
        : _negative(negative), _coefficient(coefficient), _scale(scale) {}
    static Decimal FromScientific(const char* text);
    void StripTrailingZeros(int minimumScale);

    bool _negative = false;
    Coefficient _coefficient = 0;
    int _scale = 0; // decimal places: the value is coefficient / 10^scale
};

} // namespace Tools
