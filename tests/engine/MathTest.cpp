/*
 * Pins down the conventions of the math types: turning directions, rotation order, angle ranges,
 * saturation, hex colours and random bounds. Rotations are mostly compared by applying them to a
 * vector, because a quaternion and its negation describe the same rotation while their components
 * differ. The random tests seed the shared generator first, so their draws repeat from run to run.
 */
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// The tolerance applies to each axis separately, so the distance between the points may reach
// about 1.7 times that value.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
} // namespace

TEST(QuaternionTest, PositiveYawTurnsForwardTowardRight) {
    // Turning the wrong way about an axis would give the opposite vector, so these three checks
    // fix the sign of pitch, yaw and roll.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion combined = Quaternion::Euler(30, 40, 50);
    // A quaternion product acts from right to left on a vector, so the rightmost factor, Z, is
    // applied first and Y last.
    Quaternion manual =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    Vector3 v{0.3f, -0.7f, 0.2f};
    ExpectNear(combined * v, manual * v);
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Negative angles and those past 360 come back wrapped, as -10 to 350 and 370 to 10. Pitch
    // stays within 90 degrees of zero in these cases, because beyond that the same rotation also
    // has a different set of Euler angles.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 370}, {0, 0, 10}},    {{45, 135, 225}, {45, 135, 225}},
    };
    for (const Case& c : cases) {
        ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-2f);
    }
}

TEST(QuaternionTest, LookRotationFacesTheDirection) {
    Vector3 dir = Vector3{1, 0, 1}.Normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::Forward(), dir);
    // Straight up is the degenerate direction: it is parallel to the world up axis, so the two
    // cannot define a sideways axis.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionTest, LerpIsUnitLengthClampedAndTakesTheShortWay) {
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation as b, but its dot product with a is negative. Blending without flipping
    // the sign would go the long way round and give a yaw of -135 at the midpoint instead of 45.
    const Quaternion bFlipped{-b.x, -b.y, -b.z, -b.w};
    struct Case {
        const char* name;
        Quaternion from;
        Quaternion to;
        float t;
        float expectedYaw;
    };
    const Case cases[] = {
        {"start", a, b, 0.0f, 0.0f},
        {"end", a, b, 1.0f, 90.0f},
        // The midpoint of a component blend is the midpoint of the arc.
        {"halfway", a, b, 0.5f, 45.0f},
        {"clamped below", a, b, -1.0f, 0.0f},
        {"clamped above", a, b, 2.0f, 90.0f},
        {"the same rotation written negated", a, bFlipped, 0.5f, 45.0f},
        {"wide turn", Quaternion::Euler(0, -80, 0), Quaternion::Euler(0, 80, 0), 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quaternion q = Quaternion::Lerp(c.from, c.to, c.t);
        // The dot product with itself is the squared length. A plain component blend halfway from
        // a to b would give about 0.854, so the result has to be normalized.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        ExpectNear(q * Vector3::Forward(), Quaternion::Euler(0, c.expectedYaw, 0) * Vector3::Forward());
    }
}

TEST(MatrixTest, InverseUndoesTrs) {
    // Translation, rotation and unequal scales are all present, so the inverse must undo each of
    // them in the right order.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1, 2};
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
}

TEST(MathfTest, TruncationSaturatesAndRoundingIsHalfToEven) {
    EXPECT_EQ(Mathf::TruncToInt(2.9f), 2);
    EXPECT_EQ(Mathf::TruncToInt(-2.9f), -2);
    // A plain cast of a value outside the range of int is undefined in C++, so out-of-range input
    // is clamped to the nearest limit and NaN becomes 0.
    EXPECT_EQ(Mathf::TruncToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::TruncToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::TruncToInt(std::nanf("")), 0);
    // Ties go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::SaturatingMultiply(1 << 20, 1 << 20), std::numeric_limits<int>::max());
}

TEST(ColorTest, ParsesHex) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color(1, 0, 0, 1));
    // The leading # is optional, and an eight-digit form carries alpha last: hex 80 is 128 of 255.
    // Six digits leave alpha at 1.
    EXPECT_EQ(Color::FromHex("00ff0080")->a, 128.0f / 255.0f);
    EXPECT_FALSE(Color::FromHex("#12345"));
    EXPECT_FALSE(Color::FromHex("#GG0000"));
    // 0.5 times 255 is 127.5, which comes out as 128, or 80 in hex. Truncation would give 7F.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHex(), "FF8000FF");
}

TEST(RandomTest, RangesHaveTheDocumentedEnds) {
    Random::InitState(7);
    bool sawLow = false;
    bool sawHigh = false;
    // Integer ranges exclude the upper end, whereas float ranges may include it. With 20000 draws
    // from three values, missing 0 or 2 by chance is practically impossible.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal ends give that value, although the half-open integer range would be empty.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 10; ++i) {
        first.push_back(Random::NextUInt());
    }
    Random::InitState(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Random::NextUInt(), first[static_cast<size_t>(i)]);
    }
}
