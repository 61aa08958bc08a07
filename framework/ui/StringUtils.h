#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvelle::Core::Ui {

/// Number, colour, size and time texts. Numbers are written culture-invariant ("." for decimals);
/// unit words come from StringUtilsTranslate.
class StringUtils {
public:
    enum class NumberSystem { Binary = 0, Octal = 1, Hexadecimal = 2 };

    /// "x:{0} y:{1}", each component in its shortest exact form.
    [[nodiscard]] static std::string GetCoordinatesXY(Engine::Vector2 coord);
    /// "x:{0} y:{1} z:{2}".
    [[nodiscard]] static std::string GetCoordinatesXYZ(Engine::Vector3 coord);
    /// Roman numeral of `num`; 0 and negative numbers give the empty text.
    [[nodiscard]] static std::string IntToRoman(int num);
    /// 2, 8 or 16 for the systems, 10 for any other value.
    [[nodiscard]] static int GetNumberSystemValue(NumberSystem system);
    /// `intValue` in the system's base, lower-case digits; a negative number is its 32-bit two's
    /// complement in bases 2, 8 and 16, and has a minus sign in base 10.
    [[nodiscard]] static std::string IntToOtherSystem(int intValue, NumberSystem system);
    /// Reads what IntToOtherSystem writes (upper-case digits and a "0x" in base 16 too). Throws
    /// std::invalid_argument for text that is not a number in that base, std::out_of_range for one
    /// beyond 32 bits.
    [[nodiscard]] static int OtherSystemToInt(std::string_view value, NumberSystem system);
    /// 0 below 0, else the integer part of min(f, 1) × 255.
    [[nodiscard]] static uint8_t ToByte(float f);
    /// "RRGGBB" in upper case; alpha is ignored.
    [[nodiscard]] static std::string RGBToHex(Engine::Color color);
    /// The colour of "RGB" or "RRGGBB" ('#' anywhere is dropped) with channels from 0 to 255, not
    /// 0 to 1, and alpha 1; another length gives black. Throws std::invalid_argument for a character
    /// that is not a hex digit.
    [[nodiscard]] static Engine::Color HexToRGB(std::string_view color);
    /// The size in the largest unit below 1024 of it, with at most two decimals: "1.5 KB".
    [[nodiscard]] static std::string GetReadableSize(int64_t byteSize);
    /// The number in thousands with a suffix ("1K", "12M"); with `useRValue` three significant digits
    /// ("1.50K", "12.3K"); "MaxNum" from 1000^34 on.
    [[nodiscard]] static std::string GetShortedFromDouble(double val, bool useRValue);
    /// A clock-style duration: "1:02:03:04", "1D 02:03:04" with `cutDays`, "05:07".
    [[nodiscard]] static std::string GetTimeFormated(std::chrono::milliseconds span, bool cutDays,
                                                     bool isFull);
    /// A duration with unit words: "1d 2h 3m 4s", or "1 days 2 hours 3 minutes 4 seconds" when full.
    [[nodiscard]] static std::string GetTime(std::chrono::milliseconds span, bool isFull);

    /// The value's text with "," between each three digits of its whole part: 1234567 gives
    /// "1,234,567", -1234.5 gives "-1,234.5". At most four separators.
    template <class T>
    [[nodiscard]] static std::string ToStringWithComma(const T& value) {
        return InsertThousandsSeparators(TextOf(value), ',');
    }
    /// The same with ".".
    template <class T>
    [[nodiscard]] static std::string ToStringWithDot(const T& value) {
        return InsertThousandsSeparators(TextOf(value), '.');
    }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return ShortestText(static_cast<double>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            return std::string(value);
        }
    }
    static std::string ShortestText(double value);
    static std::string ShortestText(float value);
    static std::string InsertThousandsSeparators(std::string text, char separator);
};

} // namespace Orvelle::Core::Ui
