/*
 * Checks FogVisibility, which turns a distance into the share of the surface that still shows (1
 * is clear, 0 is all fog), and ApplyFog, which uses that share to mix surface and fog colours.
 */
#include "engine/render/Fog.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {
FogSettings Fog(FogMode mode, float density, float start, float end) {
    FogSettings fog;
    fog.enabled = true;
    fog.mode = mode;
    fog.density = density;
    fog.startDistance = start;
    fog.endDistance = end;
    fog.color = Color{0.5f, 0.6f, 0.7f, 1.0f};
    return fog;
}
} // namespace

TEST(FogTest, VisibilityByModeAndDistance) {
    struct Case {
        const char* what;
        FogSettings fog;
        float distance;
        float visibility;
    };
    // Linear fog gives (end - distance) / (end - start), so (30 - 20) / 20 = 0.5. The squared mode
    // squares density times distance: at 5 that is 0.5 * 0.5 = 0.25. The last case would give 0.75
    // if the distance of -5 were not raised to 0.
    const Case cases[] = {
        {"linear before the start", Fog(FogMode::Linear, 0, 10, 30), 5, 1.0f},
        {"linear halfway", Fog(FogMode::Linear, 0, 10, 30), 20, 0.5f},
        {"linear beyond the end", Fog(FogMode::Linear, 0, 10, 30), 50, 0.0f},
        {"linear wall when the end is not beyond the start", Fog(FogMode::Linear, 0, 10, 10), 10, 0.0f},
        {"linear wall, just before it", Fog(FogMode::Linear, 0, 10, 10), 9.9f, 1.0f},
        {"linear end before the start", Fog(FogMode::Linear, 0, 10, 5), 7, 1.0f},
        {"exponential", Fog(FogMode::Exponential, 0.1f, 0, 0), 10, std::exp(-1.0f)},
        {"exponential squared", Fog(FogMode::ExponentialSquared, 0.1f, 0, 0), 10, std::exp(-1.0f)},
        {"exponential squared, half as far", Fog(FogMode::ExponentialSquared, 0.1f, 0, 0), 5,
         std::exp(-0.25f)},
        {"negative density is no fog", Fog(FogMode::Exponential, -1, 0, 0), 10, 1.0f},
        {"negative distance counts as zero", Fog(FogMode::Linear, 0, -10, 10), -5, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FogVisibility(c.fog, c.distance), c.visibility, 1e-5f) << c.what;
    }
    // At distance 100 this fog would hide everything, so a result of 1 can come only from the
    // switch.
    FogSettings off = Fog(FogMode::Linear, 0, 0, 1);
    off.enabled = false;
    EXPECT_EQ(FogVisibility(off, 100), 1.0f);
}

TEST(FogTest, BlendsTowardsTheFogColourAndKeepsAlpha) {
    FogSettings fog = Fog(FogMode::Linear, 0, 0, 10);
    Color surface{1.0f, 0.0f, 0.1f, 0.4f};
    // 7.5 of 10 units leaves a visibility of 0.25, so red is 0.5 + (1.0 - 0.5) * 0.25 = 0.625.
    Color seen = ApplyFog(fog, surface, 7.5f);
    EXPECT_NEAR(seen.r, 0.5f + 0.5f * 0.25f, 1e-5f);
    EXPECT_NEAR(seen.g, 0.6f - 0.6f * 0.25f, 1e-5f);
    EXPECT_NEAR(seen.b, 0.7f - 0.6f * 0.25f, 1e-5f);
    EXPECT_EQ(seen.a, 0.4f);
    EXPECT_EQ(ApplyFog(fog, surface, 0), surface);
}
