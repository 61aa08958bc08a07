/*
 * Pins the exact text that the number, size, colour, duration and coordinate helpers produce, and
 * the values or exceptions that come back when text is parsed. The helpers read the system
 * language from process-wide state, so the fixture sets English before a case and resets the
 * application after it. A case that switches language keeps the new one for its remaining lines,
 * which makes the order of statements matter.
 */
#include "framework/ui/StringUtils.h"

#include "engine/core/Application.h"
#include "framework/ui/StringUtilsTranslate.h"

#include <array>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using namespace std::chrono_literals;

namespace {

/// Every case sets the system language it needs and puts it back.
class StringUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Application::SetSystemLanguage("english"); }
    void TearDown() override { Engine::Application::Reset(); }
};

// Equals 93,784 seconds. The four units hold the different values 1, 2, 3 and 4, so a swapped unit
// shows up in the text.
constexpr auto OneDayTwoHoursThreeMinutesFourSeconds = 24h + 2h + 3min + 4s;

} // namespace

TEST_F(StringUtilsTest, RomanNumerals) {
    EXPECT_EQ(StringUtils::IntToRoman(1994), "MCMXCIV");
    EXPECT_EQ(StringUtils::IntToRoman(3888), "MMMDCCCLXXXVIII");
    EXPECT_EQ(StringUtils::IntToRoman(4), "IV");
    // Zero and negative numbers have no Roman form and give an empty string instead of an error.
    EXPECT_EQ(StringUtils::IntToRoman(0), "");
    EXPECT_EQ(StringUtils::IntToRoman(-5), "");
}

TEST_F(StringUtilsTest, ShortenedNumbersKeepThreeSignificantDigits) {
    struct Case {
        double value;
        bool useRValue;
        const char* text;
    };
    // With useRValue the decimals are kept, so 1500 gives 1.50K and without it 1K. Surplus digits
    // are cut, not rounded: 999.99 is 0.99999 thousand and shows as 0.99K. The negative row comes
    // back unshortened.
    const Case cases[] = {
        {1500, true, "1.50K"},  {1050, true, "1.05K"},   {1000, true, "1.00K"},      {12345, true, "12.3K"},
        {123456, true, "123K"}, {999.99, true, "0.99K"}, {950, true, "950"},         {1500, false, "1K"},
        {2050, true, "2.05K"},  {4100, true, "4.10K"},   {2'500'000, true, "2.50M"}, {0, true, "0"},
        {-1500, true, "-1500"}, {2e54, false, "2#K"},    {5e102, true, "MaxNum"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::GetShortedFromDouble(c.value, c.useRValue), c.text) << c.value;
    }
}

TEST_F(StringUtilsTest, ShortenedNumbersSurviveValuesThatAreNotFinite) {
    EXPECT_EQ(StringUtils::GetShortedFromDouble(std::numeric_limits<double>::infinity(), true), "MaxNum");
    // NaN compares false with every number, so no size limit can catch it the way one catches
    // infinity; it needs its own result.
    EXPECT_EQ(StringUtils::GetShortedFromDouble(std::numeric_limits<double>::quiet_NaN(), true), "0");
}

TEST_F(StringUtilsTest, ReadableSizesUseTheLargestUnitBelow1024) {
    EXPECT_EQ(StringUtils::GetReadableSize(1023), "1023 B");
    EXPECT_EQ(StringUtils::GetReadableSize(1536), "1.5 KB");
    EXPECT_EQ(StringUtils::GetReadableSize(1024), "1 KB");
    // Halves round away from zero: 1.125 KB.
    EXPECT_EQ(StringUtils::GetReadableSize(1152), "1.13 KB");
    // TB is the last unit, so 5 × 1024 TB stays 5120 TB. The LL suffix makes the product 64-bit;
    // it would overflow an int.
    EXPECT_EQ(StringUtils::GetReadableSize(5LL * 1024 * 1024 * 1024 * 1024 * 1024), "5120 TB");
    Engine::Application::SetSystemLanguage("french");
    EXPECT_EQ(StringUtils::GetReadableSize(3 * 1024 * 1024), "3 Mo");
    Engine::Application::SetSystemLanguage("russian");
    EXPECT_EQ(StringUtils::GetReadableSize(2048), "2 КБ");
}

TEST_F(StringUtilsTest, ColoursToHexAndBack) {
    // 0.5 × 255 is 127.5, cut to 127 or 7F; rounding would give 80.
    EXPECT_EQ(StringUtils::RGBToHex({1, 0.5f, 0}), "FF7F00");
    // Channels are clamped to 0..1 first, so -1 becomes 00 and 2 becomes FF. Alpha is not written.
    EXPECT_EQ(StringUtils::RGBToHex({-1, 2, 0.0f, 0}), "00FF00");
    // The short form doubles its digits: F80 reads as FF 88 00, which is 255, 136, 0. These
    // channels run to 255 while alpha is 1, unlike the 0..1 input of RGBToHex.
    Engine::Color short_ = StringUtils::HexToRGB("#F80");
    EXPECT_EQ(short_.r, 255);
    EXPECT_EQ(short_.g, 136);
    EXPECT_EQ(short_.b, 0);
    EXPECT_EQ(short_.a, 1);
    // The # is dropped wherever it stands, and lower-case digits are accepted.
    Engine::Color full = StringUtils::HexToRGB("10#20ff");
    EXPECT_EQ(full.r, 16);
    EXPECT_EQ(full.g, 32);
    EXPECT_EQ(full.b, 255);
    // A wrong length gives black with alpha 1 and does not throw; a bad digit at the right length
    // throws.
    Engine::Color wrongLength = StringUtils::HexToRGB("#12345");
    EXPECT_EQ(wrongLength.r + wrongLength.g + wrongLength.b, 0);
    EXPECT_EQ(wrongLength.a, 1);
    EXPECT_THROW((void)StringUtils::HexToRGB("#GG0000"), std::invalid_argument);
}

TEST_F(StringUtilsTest, NumberBasesRoundTripNegativesAsTwosComplement) {
    using NS = StringUtils::NumberSystem;
    EXPECT_EQ(StringUtils::IntToOtherSystem(255, NS::Hexadecimal), "ff");
    EXPECT_EQ(StringUtils::IntToOtherSystem(5, NS::Binary), "101");
    EXPECT_EQ(StringUtils::IntToOtherSystem(-1, NS::Hexadecimal), "ffffffff");
    // As 32 bits, -8 is 4294967288, which is 37777777770 in octal.
    EXPECT_EQ(StringUtils::IntToOtherSystem(-8, NS::Octal), "37777777770");
    // A value outside the named bases falls back to decimal, where the minus sign is kept.
    EXPECT_EQ(StringUtils::IntToOtherSystem(-42, static_cast<NS>(7)), "-42");
    EXPECT_EQ(StringUtils::GetNumberSystemValue(static_cast<NS>(7)), 10);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    for (int value : {0, 1, 255, -1, -2147483647 - 1, 2147483647}) {
        for (NS system : {NS::Binary, NS::Octal, NS::Hexadecimal, static_cast<NS>(3)}) {
            EXPECT_EQ(StringUtils::OtherSystemToInt(StringUtils::IntToOtherSystem(value, system), system),
                      value);
        }
    }
    EXPECT_EQ(StringUtils::OtherSystemToInt("0xFF", NS::Hexadecimal), 255);
    EXPECT_THROW((void)StringUtils::OtherSystemToInt("102", NS::Binary), std::invalid_argument);
    EXPECT_THROW((void)StringUtils::OtherSystemToInt("", NS::Octal), std::invalid_argument);
    // Nine hex digits need 33 bits, one more than the 32 accepted. Decimal text has no two's
    // complement reading, so there 2147483648 is already one too large.
    EXPECT_THROW((void)StringUtils::OtherSystemToInt("1ffffffff", NS::Hexadecimal), std::out_of_range);
    EXPECT_THROW((void)StringUtils::OtherSystemToInt("2147483648", static_cast<NS>(3)), std::out_of_range);
}

TEST_F(StringUtilsTest, ClockStyleDurations) {
    // Without the day marker, days become a leading unpadded field. Hours are left out when days
    // and hours are zero, but minutes and seconds stay, so zero reads 00:00.
    EXPECT_EQ(StringUtils::GetTimeFormated(OneDayTwoHoursThreeMinutesFourSeconds, false, false),
              "1:02:03:04");
    EXPECT_EQ(StringUtils::GetTimeFormated(OneDayTwoHoursThreeMinutesFourSeconds, true, false),
              "1D 02:03:04");
    EXPECT_EQ(StringUtils::GetTimeFormated(OneDayTwoHoursThreeMinutesFourSeconds, true, true),
              "1 days 02:03:04");
    EXPECT_EQ(StringUtils::GetTimeFormated(5min + 7s, true, false), "05:07");
    EXPECT_EQ(StringUtils::GetTimeFormated(0s, false, false), "00:00");
}

TEST_F(StringUtilsTest, DurationsWithUnitWords) {
    EXPECT_EQ(StringUtils::GetTime(OneDayTwoHoursThreeMinutesFourSeconds, false), "1d 2h 3m 4s");
    EXPECT_EQ(StringUtils::GetTime(OneDayTwoHoursThreeMinutesFourSeconds, true),
              "1 days 2 hours 3 minutes 4 seconds");
    // Units that are zero are skipped, except that a zero duration still prints its seconds.
    EXPECT_EQ(StringUtils::GetTime(2h + 9s, false), "2h 9s");
    EXPECT_EQ(StringUtils::GetTime(0s, false), "0s");
    Engine::Application::SetSystemLanguage("russian");
    EXPECT_EQ(StringUtils::GetTime(3min + 4s, false), "3м 4с");
    Engine::Application::SetSystemLanguage("japanese");
    EXPECT_EQ(StringUtils::GetTime(3min + 4s, true), "3分 4秒");
}

TEST_F(StringUtilsTest, TimeUnitsFollowTheSystemLanguageAsAuthored) {
    struct Case {
        const char* language;
        bool isFull;
        // Order is days, hours, minutes, seconds. A leading space is part of the unit text, so it
        // must match too.
        std::array<std::string, 4> units;
    };
    const Case cases[] = {
        {"german", true, {" Tage", " Stunden", " Minuten", " Secunden"}},
        {"italian", false, {"GG", "H", "M", "S"}},
        {"chinesetraditional", false, {"天", "小时", "分钟", "秒"}},
        {"spanish", true, {" días", " horas", " minutos", " segundos"}},
        {"dutch", true, {"D", "H", "M", "S"}},
    };
    for (const Case& c : cases) {
        Engine::Application::SetSystemLanguage(c.language);
        EXPECT_EQ(StringUtilsTranslate::GetTimeTranslate(c.isFull), c.units) << c.language;
    }
}

TEST_F(StringUtilsTest, ThousandsSeparatorsGroupOnlyTheWholeDigits) {
    EXPECT_EQ(StringUtils::ToStringWithComma(1234567), "1,234,567");
    EXPECT_EQ(StringUtils::ToStringWithDot(1234567), "1.234.567");
    EXPECT_EQ(StringUtils::ToStringWithComma(123), "123");
    EXPECT_EQ(StringUtils::ToStringWithComma(123456), "123,456");
    // The minus sign does not count as a digit: six digits give -123,456 and three give -123 with
    // no separator after the sign.
    EXPECT_EQ(StringUtils::ToStringWithComma(-123456), "-123,456");
    EXPECT_EQ(StringUtils::ToStringWithComma(-123), "-123");
    // Grouping stops at the decimal point, so the fraction stays as it is.
    EXPECT_EQ(StringUtils::ToStringWithComma(1234.5), "1,234.5");
    EXPECT_EQ(StringUtils::ToStringWithComma(-1234567.25), "-1,234,567.25");
    EXPECT_EQ(StringUtils::ToStringWithComma(9223372036854775807LL), "9223372,036,854,775,807");
    EXPECT_EQ(StringUtils::ToStringWithComma(std::string("98765")), "98,765");
}

TEST_F(StringUtilsTest, CoordinatesInShortestForm) {
    EXPECT_EQ(StringUtils::GetCoordinatesXY({1.5f, -2}), "x:1.5 y:-2");
    // 0.1f has no exact binary value; the shortest text that identifies it is printed, not its
    // full expansion.
    EXPECT_EQ(StringUtils::GetCoordinatesXYZ({0.1f, 0, 3}), "x:0.1 y:0 z:3");
}
