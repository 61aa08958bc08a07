/*
 * Checks a linear remap from one range to another, which does not clamp despite the method's name,
 * for rising, falling and zero-width source ranges.
 */
#include "framework/extensions/MathExtensions.h"

#include <cmath>

#include <gtest/gtest.h>

using Orvelle::Core::Extensions::MathExtensions;

TEST(MathExtensionsTest, RemapsLinearlyWithoutClamping) {
    struct Case {
        float value, minFrom, maxFrom, minTo, maxTo, expected;
    };
    // For example, {3, 4, 2, 10, 20} lies (3 - 4) / (2 - 4) = 0.5 of the way along, hence 15.
    const Case cases[] = {
        {5, 0, 10, 0, 1, 0.5f},        {15, 0, 10, 0, 1, 1.5f},    // above the source range
        {-5, 0, 10, 0, 1, -0.5f},      {2.5f, 0, 10, 1, 0, 0.75f}, // below it; a falling new range
        {3, 2, 4, 10, 20, 15},         {3, 4, 2, 10, 20, 15},      // a falling source range
        {0.25f, 0, 1, -100, 100, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(
            MathExtensions::GetClampedValueFromZeroToOne(c.value, c.minFrom, c.maxFrom, c.minTo, c.maxTo),
            c.expected);
    }
}

// The range 3 to 3 has width zero: 2 / 0 is infinite and 0 / 0 is NaN, so callers get no exception
// and must check for themselves.
TEST(MathExtensionsTest, AnEmptySourceRangeGivesNoFiniteValue) {
    EXPECT_TRUE(std::isinf(MathExtensions::GetClampedValueFromZeroToOne(5, 3, 3, 0, 1)));
    EXPECT_TRUE(std::isnan(MathExtensions::GetClampedValueFromZeroToOne(3, 3, 3, 0, 1)));
}
