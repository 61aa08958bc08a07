/*
 * Compares evaluated curves with values worked out by hand from cubic Hermite segments. The tests
 * move from plain segments to infinite tangents, times outside the keys, curves with few keys, and
 * the editing of keys.
 */
#include "engine/animation/AnimationCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Engine;

TEST(AnimationCurveTest, LinearHelperIsAStraightLineClampedAtItsEnds) {
    AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.92f, 1.0f}) {
        EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
    }
    EXPECT_FLOAT_EQ(line.Evaluate(-2.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 1.0f);

    AnimationCurve fall = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 4.0f);
    // The slope is (4 - 10) / (3 - 1) = -3, so time 2 gives 10 - 3 = 7 and time 2.5 gives 10 - 4.5
    // = 5.5.
    EXPECT_NEAR(fall.Evaluate(2.0f), 7.0f, 1e-5f);
    EXPECT_NEAR(fall.Evaluate(2.5f), 5.5f, 1e-5f);
}

TEST(AnimationCurveTest, TangentsShapeTheHermiteSegment) {
    // Flat tangents give the smooth step 3s^2 - 2s^3.
    AnimationCurve flat{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)};
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    // Tangents scale with the segment's length: the same shape over 2 seconds and 4 units.
    AnimationCurve wide{Keyframe(0.0f, 0.0f), Keyframe(2.0f, 4.0f)};
    // Time 0.5 of 2 is again a quarter of the segment, so the same fraction is scaled by the
    // height of 4.
    EXPECT_NEAR(wide.Evaluate(0.5f), 4.0f * 0.15625f, 1e-5f);
    // A steep start overshoots the straight line early on.
    AnimationCurve steep{Keyframe(0.0f, 0.0f, 0.0f, 3.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    // The starting tangent is weighted by s^3 - 2s^2 + s, which is 0.140625 at s = 0.25.
    EXPECT_NEAR(steep.Evaluate(0.25f), 0.15625f + 3.0f * 0.140625f, 1e-5f);
    // The curve passes through every key.
    AnimationCurve bumps{Keyframe(0.0f, 1.0f), Keyframe(0.3f, -2.0f, 5.0f, -1.0f), Keyframe(1.0f, 4.0f)};
    EXPECT_NEAR(bumps.Evaluate(0.3f), -2.0f, 1e-6f);
    EXPECT_NEAR(bumps.Evaluate(1.0f), 4.0f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheEarlierValue) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{Keyframe(0.0f, 2.0f, 0.0f, inf), Keyframe(1.0f, 5.0f)};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    curve.SetPostWrap(CurveWrap::Loop);
    // The keys span 2 seconds from time 1. Time 3.5 wraps to 1.5 and gives 0.5; time 6 wraps to 2
    // and gives 1.
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(6.0f), 1.0f, 1e-5f);
    curve.SetPostWrap(CurveWrap::PingPong);
    // Time 3.5 is reflected to 2.5. Time 5.5 has gone back and begun forward again, so it lands on
    // 1.5.
    EXPECT_NEAR(curve.Evaluate(3.5f), 1.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(5.5f), 0.5f, 1e-5f);
    curve.SetPreWrap(CurveWrap::Loop);
    // Before the first key, 0.5 wraps forward by one span to 2.5.
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.5f, 1e-5f);
    curve.SetPreWrap(CurveWrap::Clamp);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), 0.0f);
}

TEST(AnimationCurveTest, EdgeCasesOfFewKeys) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.4f), 0.0f);
    AnimationCurve single{Keyframe(0.5f, 7.0f)};
    EXPECT_FLOAT_EQ(single.Evaluate(-1.0f), 7.0f);
    EXPECT_FLOAT_EQ(single.Evaluate(9.0f), 7.0f);
    // Two keys at one time leave a segment of zero length; each side keeps the value of its own
    // key.
    AnimationCurve sameTime{Keyframe(1.0f, 1.0f), Keyframe(1.0f, 3.0f)};
    EXPECT_FLOAT_EQ(sameTime.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(sameTime.Evaluate(2.0f), 3.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0.0f, 2.0f, 4.5f).Evaluate(1.3f), 4.5f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndMakeLinearStraightensSegments) {
    AnimationCurve curve;
    curve.AddKey(1.0f, 10.0f);
    curve.AddKey(0.0f, 0.0f);
    // The returned index is the sorted position, between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1.0f);
    curve.MakeLinear();
    // Halfway between 0 and 2 is 1; below, halfway between 2 and 10 is 6.
    EXPECT_NEAR(curve.Evaluate(0.25f), 1.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 6.0f, 1e-5f);
    curve.RemoveKey(1);
    // An index beyond the last key is ignored, so only one key has gone.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 2);
}
