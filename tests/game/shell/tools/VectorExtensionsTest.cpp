/*
 * Checks the vector helpers by value: interpolation, arithmetic, grid indices, random draws,
 * sliced-circle clamping, and the swizzles that reorder or convert components. The tests share no
 * fixture, and each expected result is small enough to work out by hand. Only the random test
 * depends on global state, which it seeds itself.
 */
#include "game/shell/tools/VectorExtensions.h"

#include "engine/core/Random.h"
#include "game/shell/tools/Swizzle.h"
#include "game/shell/tools/Vector2ToVector3.h"
#include "game/shell/tools/Vector3ToVector2.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
namespace VE = Tools::VectorExtensions;

// Each component of t is limited to 0..1 separately: for the Vector2 case, t.y = 2 counts as 1 and
// gives 20, while t.x = 0.5 still gives 5. LerpUnclamped follows t outside the ends, so -1 gives
// -4 and 2 gives 8.
TEST(VectorExtensionsTest, LerpClampsEachComponentOfTOnItsOwn) {
    EXPECT_EQ(VE::Lerp(Vector2(0, 10), Vector2(10, 20), Vector2(0.5f, 2.0f)), Vector2(5, 20));
    EXPECT_EQ(VE::Lerp(Vector3(0, 0, 0), Vector3(4, 4, 4), Vector3(-1, 0.25f, 1)), Vector3(0, 1, 4));
    EXPECT_EQ(VE::LerpUnclamped(Vector3(0, 0, 0), Vector3(4, 4, 4), Vector3(-1, 0.25f, 2)),
              Vector3(-4, 1, 8));
    EXPECT_EQ(VE::Lerp(Vector4(0, 0, 0, 0), Vector4(2, 2, 2, 2), Vector4(0.5f, 3, -3, 1)),
              Vector4(1, 2, 0, 2));
}

TEST(VectorExtensionsTest, PerComponentArithmeticAndClamp) {
    EXPECT_EQ(VE::Multiply(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
    EXPECT_EQ(VE::Divide(Vector2(9, 8), Vector2(3, 2)), Vector2(3, 4));
    EXPECT_EQ(VE::Clamp(Vector3(-5, 5, 50), Vector3(0, 0, 0), Vector3(10, 10, 10)), Vector3(0, 5, 10));
    EXPECT_EQ(VE::Modulo(Vector2Int(7, -7), 3), Vector2Int(1, -1))
        << "the remainder keeps the dividend's sign";
    EXPECT_THROW((void)VE::Modulo(Vector2Int(1, 1), 0), std::invalid_argument);
}

TEST(VectorExtensionsTest, GridIndicesAreRowMajor) {
    const Vector2Int grid(4, 3);
    // The grid's x is the row width: 2 * 4 + 1 = 9. The way back takes 9 % 4 = 1 and 9 / 4 = 2, so
    // a width of zero has no answer and throws.
    EXPECT_EQ(VE::PositionToIndex(grid, Vector2Int(1, 2)), 9);
    EXPECT_EQ(VE::PositionToIndex(grid, 3, 0), 3);
    EXPECT_EQ(VE::IndexToPosition(grid, 9), Vector2Int(1, 2));
    EXPECT_THROW((void)VE::IndexToPosition(Vector2Int(0, 3), 5), std::invalid_argument);
    int cells[2][5] = {};
    EXPECT_EQ(VE::GetSize(cells), Vector2Int(2, 5));
    EXPECT_EQ(VE::GetSize(std::vector<std::vector<int>>(3, std::vector<int>(7))), Vector2Int(3, 7));
}

TEST(VectorExtensionsTest, IntDrawsExcludeTheUpperEndUnlessInclusive) {
    // A fixed seed keeps the run repeatable; sawUpper needs at least one 5 among the 400 inclusive
    // draws.
    Random::InitState(11);
    bool sawUpper = false;
    for (int i = 0; i < 400; ++i) {
        const int exclusive = VE::GetRandom(Vector2Int(2, 5));
        ASSERT_GE(exclusive, 2);
        ASSERT_LT(exclusive, 5);
        const int inclusive = VE::GetRandom(Vector2Int(2, 5), true);
        ASSERT_LE(inclusive, 5);
        sawUpper = sawUpper || inclusive == 5;
        const float f = VE::GetRandom(Vector2(-1.0f, 1.0f));
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawUpper);
}

TEST(VectorExtensionsTest, SlicedCircleLimitsTheClampedComponent) {
    // Straight up at radius 2: the slice offset picks a height between -2 and 2.
    EXPECT_EQ(VE::ClampVerticalInsideSlicedCircle(Vector2(0, 5), 1.0f, 2.0f), Vector2(0, 2));
    // The offset runs from the bottom to the top of the circle: 0.5 gives -2 + 0.5 * 4 = 0, and -3
    // is limited to 0, which gives -2.
    EXPECT_EQ(VE::ClampVerticalInsideSlicedCircle(Vector2(0, 5), 0.5f, 2.0f), Vector2(0, 0));
    EXPECT_EQ(VE::ClampVerticalInsideSlicedCircle(Vector2(0, 5), -3.0f, 2.0f), Vector2(0, -2));
    EXPECT_EQ(VE::ClampVerticalInsideSlicedCircle(Vector2(0, -5), 1.0f, 2.0f), Vector2(0, -2))
        << "below stays";
    // A point this close to the centre is expected at zero, not pushed out to the limit of 2.
    EXPECT_EQ(VE::ClampVerticalInsideSlicedCircle(Vector2(0, 1e-6f), 1.0f, 2.0f), Vector2(0, 0));
    EXPECT_EQ(VE::ClampHorizontalInsideSlicedCircle(Vector2(3, 0), 0.75f, 4.0f), Vector2(2, 0));
}

TEST(VectorSwizzleTest, NamesListTheResultsComponents) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(Tools::Swizzle::ZYX(v), Vector3(3, 2, 1));
    EXPECT_EQ(Tools::Swizzle::YYZ(v), Vector3(2, 2, 3));
    EXPECT_EQ(Tools::Swizzle::X0Z(v), Vector3(1, 0, 3));
    // A digit in a name is a constant placed in that position, so XZ1 of (4, 5, 6) drops the 5 and
    // ends in 1.
    EXPECT_EQ(Tools::Swizzle::XZ1(Vector3Int(4, 5, 6)), Vector3Int(4, 6, 1));
    EXPECT_EQ(Tools::Swizzle::Y1(Vector2(7, 8)), Vector2(8, 1));
    EXPECT_EQ(Tools::Swizzle::YX(Vector2Int(7, 8)), Vector2Int(8, 7));
    EXPECT_EQ(Tools::Vector2ToVector3::X0Y(Vector2(5, 6)), Vector3(5, 0, 6));
    EXPECT_EQ(Tools::Vector2ToVector3::Y1X(Vector2Int(5, 6)), Vector3Int(6, 1, 5));
    EXPECT_EQ(Tools::Vector2ToVector3::Append(Vector2(5, 6), 9.0f), Vector3(5, 6, 9));
    EXPECT_EQ(Tools::Vector3ToVector2::XZ(v), Vector2(1, 3));
    EXPECT_EQ(Tools::Vector3ToVector2::ZY(Vector3Int(1, 2, 3)), Vector2Int(3, 2));
}
