/*
 * Checks the curves behind Eases::Evaluate, partly by laws that whole families obey and partly by
 * exact values. Families() lists the in, out and in-out form of each shape, and the first two
 * tests walk that table, so a shape added there gets both checks. The last two tests name their
 * curves one by one, for known points and for how far a curve strays outside 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct EaseFamily {
    const char* name;
    Ease in;
    Ease out;
    Ease inOut;
};

const std::vector<EaseFamily>& Families() {
    static const std::vector<EaseFamily> families = {
        {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    return families;
}

// Leaves out 0, 0.5 and 1 on purpose: the end points and the midpoint have their own checks with a
// tighter tolerance.
const std::vector<float> Samples = {0.05f, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 0.97f};

} // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Linear has no in, out and in-out forms, so it is added by hand. With ten families of three
    // this gives 31 eases.
    std::vector<Ease> all = {Ease::Linear};
    for (const EaseFamily& f : Families()) {
        all.insert(all.end(), {f.in, f.out, f.inOut});
    }
    for (Ease ease : all) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Eases::Evaluate(ease, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(Eases::Evaluate(ease, 1.0f), 1.0f, 1e-3f);
    }
}

TEST(EaseTest, OutIsTheInEasePlayedBackwardAndInOutIsSymmetric) {
    for (const EaseFamily& f : Families()) {
        SCOPED_TRACE(f.name);
        for (float t : Samples) {
            // Out is In turned by half a turn. For Quad at t = 0.1, In(0.9) is 0.81, so Out(0.1)
            // must be 0.19.
            EXPECT_NEAR(Eases::Evaluate(f.out, t), 1.0f - Eases::Evaluate(f.in, 1.0f - t), 2e-3f)
                << "t=" << t;
            EXPECT_NEAR(Eases::Evaluate(f.inOut, t), 1.0f - Eases::Evaluate(f.inOut, 1.0f - t), 2e-3f)
                << "t=" << t;
        }
        // At t = 0.5 the symmetry reads v = 1 - v, which leaves 0.5 as the only value.
        EXPECT_NEAR(Eases::Evaluate(f.inOut, 0.5f), 0.5f, 1e-3f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The numbers follow from the usual formulas. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // InExpo at 0.5 is 2 to the power -5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289322f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershootWhileTheOthersStayInRange) {
    // Returns the lowest and highest value over 201 evenly spaced times. Both start at the ends of
    // the normal range, so a curve that stays inside gives exactly 0 and 1.
    auto extremes = [](Ease ease) {
        float low = 0.0f;
        float high = 1.0f;
        for (int i = 0; i <= 200; ++i) {
            float v = Eases::Evaluate(ease, i / 200.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return std::pair{low, high};
    };
    EXPECT_GT(extremes(Ease::OutBack).second, 1.05f);
    EXPECT_LT(extremes(Ease::InBack).first, -0.05f);
    EXPECT_GT(extremes(Ease::OutElastic).second, 1.1f);
    for (Ease ease : {Ease::InOutSine, Ease::OutQuint, Ease::InOutExpo, Ease::OutCirc, Ease::InOutBounce}) {
        auto [low, high] = extremes(ease);
        EXPECT_GE(low, -1e-4f);
        EXPECT_LE(high, 1.0f + 1e-4f);
    }
    // A larger overshoot goes further.
    EXPECT_LT(Eases::Evaluate(Ease::InBack, 0.3f, 3.0f), Eases::Evaluate(Ease::InBack, 0.3f));
}
