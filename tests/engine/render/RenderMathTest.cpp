#include "engine/render/RenderMath.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
int ClipAtZ(const ClipVertex* in, int n, ClipVertex* out, float z) {
    return ClipPolygon(in, n, out, [z](const ClipVertex& v) { return v.position.z - z; });
}
} // namespace

TEST(RenderMathTest, ClippingKeepsTheInsideAndInterpolatesCutCorners) {
    const ClipVertex triangle[3] = {{{0, 0, 2}, {0, 0}}, {{0, 1, 2}, {0, 1}}, {{1, 0, 0}, {1, 0}}};
    ClipVertex out[MaxClipVertices];

    EXPECT_EQ(ClipAtZ(triangle, 3, out, -1), 3) << "wholly inside";
    EXPECT_EQ(ClipAtZ(triangle, 3, out, 3), 0) << "wholly outside";

    // One corner behind the plane: the triangle becomes a four-sided polygon.
    ASSERT_EQ(ClipAtZ(triangle, 3, out, 1), 4);
    int cuts = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(out[i].position.z, 1.0f - 1e-6f);
        if (std::fabs(out[i].position.z - 1.0f) < 1e-6f) {
            ++cuts;
            // Halfway along an edge to the cut corner: the texture coordinate is halfway too.
            EXPECT_NEAR(out[i].uv.x, 0.5f, 1e-6f);
            EXPECT_NEAR(out[i].position.x, 0.5f, 1e-6f);
        }
    }
    EXPECT_EQ(cuts, 2);

    // Two corners behind: a smaller triangle.
    const ClipVertex leaning[3] = {{{0, 0, 0}, {0, 0}}, {{0, 1, 0}, {0, 1}}, {{1, 0, 2}, {1, 0}}};
    EXPECT_EQ(ClipAtZ(leaning, 3, out, 1), 3);
}

TEST(RenderMathTest, FrontFacesRunClockwiseAsSeen) {
    // Seen from the origin looking along +z: up, then right is clockwise.
    Vector3 a{0, 0, 5}, up{0, 1, 5}, right{1, 0, 5};
    EXPECT_TRUE(IsFrontFacing(a, up, right));
    EXPECT_FALSE(IsFrontFacing(a, right, up));
}

TEST(RenderMathTest, LitShadingByFacing) {
    Color base{1.0f, 0.5f, 0.2f, 0.8f};
    Vector3 down{0, -1, 0};
    struct Case {
        const char* what;
        Vector3 normal;
        float brightness;
    };
    const Case cases[] = {
        {"facing the light", {0, 1, 0}, 0.3f + 0.6f},
        {"side on", {1, 0, 0}, 0.3f},
        {"turned away", {0, -1, 0}, 0.3f},
        {"at 60 degrees", Vector3{0, 0.5f, std::sqrt(0.75f)}, 0.3f + 0.3f},
    };
    for (const Case& c : cases) {
        Color shaded = ShadeLit(base, c.normal, down, 0.3f, 0.6f);
        EXPECT_NEAR(shaded.r, c.brightness, 1e-5f) << c.what;
        EXPECT_NEAR(shaded.g, 0.5f * c.brightness, 1e-5f) << c.what;
        EXPECT_EQ(shaded.a, 0.8f) << c.what;
    }
    EXPECT_EQ(ShadeLit(base, {0, 1, 0}, down, 1.0f, 1.0f).r, 1.0f) << "channels stop at 1";
}
