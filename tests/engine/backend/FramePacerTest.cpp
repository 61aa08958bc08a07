#include "engine/backend/FramePacer.h"

#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {
/// A clock that only moves when the pacer sleeps or the "frame's work" is done.
struct FakeClock {
    double now = 100.0;
    std::vector<double> sleeps;
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](double s) {
                              sleeps.push_back(s);
                              now += s;
                          });
    }
};
} // namespace

TEST(FramePacerTest, SleepsTheRestOfTheFrameAndReportsRealDurations) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    EXPECT_DOUBLE_EQ(pacer.WaitForNextFrame(50), 0.02) << "the first frame counts one period";
    clock.now += 0.005; // work
    EXPECT_NEAR(pacer.WaitForNextFrame(50), 0.02, 1e-9);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 0.015, 1e-9);

    clock.now += 0.03; // a slow frame: no sleep, its real length is reported
    EXPECT_NEAR(pacer.WaitForNextFrame(50), 0.03, 1e-9);
    EXPECT_EQ(clock.sleeps.size(), 1u);
    clock.now += 0.001; // the next deadline was kept: this frame makes up the lost 10 ms
    EXPECT_NEAR(pacer.WaitForNextFrame(50), 0.01, 1e-9);
}

TEST(FramePacerTest, AFarBehindLoopStartsAfreshInsteadOfRushing) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer();
    (void)pacer.WaitForNextFrame(50);
    clock.now += 1.0; // a long stall
    EXPECT_NEAR(pacer.WaitForNextFrame(50), 1.0, 1e-9);
    clock.now += 0.002;
    EXPECT_NEAR(pacer.WaitForNextFrame(50), 0.02, 1e-9) << "a full frame, not a burst of short ones";
}

TEST(FramePacerTest, PlatformDefaultIsSixty) {
    EXPECT_EQ(FramePacer::EffectiveFrameRate(-1), 60);
    EXPECT_EQ(FramePacer::EffectiveFrameRate(0), 60);
    EXPECT_EQ(FramePacer::EffectiveFrameRate(30), 30);
}
