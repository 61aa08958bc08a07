/*
 * Sends curves through JSON as a field of a small struct whose Fields method supplies the name
 * "Curve". Tests cover the full round trip, null for a curve without keys, and errors in both
 * directions.
 */
#include "engine/animation/AnimationCurveJson.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Seller {
    AnimationCurve Curve;
    template <class V>
    void Fields(V& v) {
        v("Curve", Curve);
    }
};

} // namespace

TEST(AnimationCurveJsonTest, ACurveRoundTripsWithItsTangentsAndWraps) {
    Seller seller;
    seller.Curve = AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(0.7f, 0.9f, 0.5f, 0.25f),
                                  Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    seller.Curve.SetPostWrap(CurveWrap::PingPong);
    const auto read = Json::FromText<Seller>(Json::ToText(seller));
    EXPECT_EQ(read.Curve, seller.Curve);
}

TEST(AnimationCurveJsonTest, NullIsACurveWithoutKeysBothWays) {
    EXPECT_EQ(Json::ToJson(Seller{})["Curve"], nullptr);
    Seller seller;
    seller.Curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Reads into an existing object that already has two keys, so null must actively empty the
    // curve rather than leave it alone.
    Json::FromText(R"({"Curve": null})", seller);
    EXPECT_EQ(seller.Curve.Length(), 0);
}

TEST(AnimationCurveJsonTest, ABadCurveIsAJsonErrorNamingTheField) {
    Seller seller;
    try {
        Json::FromText(R"({"Curve": [[1, 0], [0, 1]]})", seller);
        FAIL() << "expected a JsonError";
    } catch (const Json::JsonError& error) {
        EXPECT_EQ(error.Path(), "Curve");
    }
    Seller stepped;
    // JSON has no number for infinity, so writing this tangent has to throw instead of producing
    // unreadable text.
    stepped.Curve = AnimationCurve{Keyframe(0.0f, 0.0f, 0.0f, INFINITY), Keyframe(1.0f, 1.0f)};
    EXPECT_THROW((void)Json::ToJson(stepped), Json::JsonError);
}
