/*
 * Checks the shortening of numbers to text with K, M, B and T suffixes, and the decimal type that
 * floats pass through on the way. Conversion to decimal digits comes first, then scaling and
 * rounding, so the output depends on both.
 */
#include "game/shell/tools/TextToLettersConverter.h"

#include "game/shell/tools/Decimal.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

using Tools::Decimal;
using Tools::TextToLettersConverter;

TEST(TextToLettersConverterTest, FormatsWholeNumbersWithSuffixesAndBankersRounding) {
    struct Case {
        long long value;
        const char* text;
    };
    // K rounds to two places and larger suffixes to three, with ties going to the even digit:
    // 1.205 becomes 1.20 and 1.215 becomes 1.22. Rounding keeps its zeros but adds none, hence
    // 1.2K beside 1.20K. The suffix is chosen before rounding, so 999999 gives 1000.00K. Negative
    // numbers stay unshortened.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1200, "1.2K"},
        {1204, "1.20K"},
        {1205, "1.20K"},
        {1215, "1.22K"},
        {1500, "1.5K"},
        {999999, "1000.00K"},
        {1000000, "1M"},
        {1234567, "1.235M"},
        {2500000000LL, "2.5B"},
        {7000000000000LL, "7T"},
        {1234567890123456LL, "1234.568T"},
        {-5000, "-5000"},
        {std::numeric_limits<int>::max(), "2.147B"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TextToLettersConverter::FormatValue(c.value), c.text);
    }
}

TEST(TextToLettersConverterTest, FormatsFloatsAsTheirSevenDigitDecimal) {
    struct Case {
        float value;
        const char* text;
    };
    // 123456789 is first cut to seven digits, 123456800, and then gives 123.457M. A small negative
    // that rounds to zero loses its sign.
    const Case cases[] = {
        {0.1f, "0.1"},     {3.6f, "3.6"},
        {12.5f, "12.5"},   {0.125f, "0.12"}, // a tie at two places goes to the even digit
        {0.135f, "0.14"},  {1500.5f, "1.50K"},
        {-0.001f, "0.00"}, {123456789.0f, "123.457M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TextToLettersConverter::FormatValue(c.value), c.text);
    }
}

TEST(DecimalTest, ConvertsFloatsAndDoublesToTheirDecimalDigits) {
    EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal(1e-7f).ToString(), "0.0000001");
    // Seven significant digits turn 12345678 into 12345680. NaN becomes 0, and infinity is held at
    // the largest value.
    EXPECT_EQ(Decimal(12345678.0f).ToString(), "12345680");
    EXPECT_EQ(Decimal(std::numeric_limits<float>::quiet_NaN()).ToString(), "0");
    EXPECT_EQ(Decimal(std::numeric_limits<float>::infinity()).ToString(), "79228162514264337593543950335");
    EXPECT_EQ(Decimal(1e30).ToString(), "79228162514264337593543950335") << "held at the largest decimal";
    EXPECT_EQ(Decimal(1e-40).ToString(), "0");
}
