/*
 * Drives a FrameTimer by hand, calling Update repeatedly inside one engine frame, so each call
 * counts the same frame time. A count of calls thereby becomes an exact length of time: 64 updates
 * make one second. The cases follow the timer from its delay through its countdown to OnComplete,
 * then through restart and pause.
 */
#include "game/shell/tools/FrameTimer.h"

#include "game/support/ExactFrameTest.h"

using Orvelle::Testing::ExactFrameTest;

namespace {

class FrameTimerTest : public ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Tick(); // the frame time is that of the last frame
    }
    /// Calls Update until the timer completes; the number of calls, or -1 after `limit`.
    static int UpdatesUntilComplete(Tools::FrameTimer& timer, int limit = 1000) {
        for (int calls = 1; calls <= limit; ++calls) {
            timer.Update();
            if (timer.IsCompleted()) {
                return calls;
            }
        }
        return -1;
    }
};

TEST_F(FrameTimerTest, CompletesAfterItsDelayAndLength) {
    struct Case {
        float length;
        float delay;
        int updates; // -1: never
    };
    // With length 2 and delay 1, the countdown needs 128 steps but shares its first with the
    // delay's last update, giving 64 + 127. Zero length completes on the update that ends the
    // delay, the 32nd for half a second. A negative length stays incomplete through the helper's
    // 1000 calls.
    const Case cases[] = {
        {2.0f, 1.0f, 64 + 127}, // the 64th update ends the delay and already counts down
        {1.0f, 0.0f, 64},       {0.0f, 0.0f, 1}, {0.0f, 0.5f, 32}, {-1.0f, 0.0f, -1},
    };
    for (const Case& c : cases) {
        Tools::FrameTimer timer(c.length, c.delay);
        int raised = 0;
        Engine::Subscription sub = timer.OnComplete.Subscribe([&] { ++raised; });
        EXPECT_EQ(UpdatesUntilComplete(timer), c.updates) << c.length << " after " << c.delay;
        EXPECT_EQ(raised, c.updates == -1 ? 0 : 1);
        // One more update after completion must not raise OnComplete again.
        timer.Update();
        EXPECT_EQ(raised, c.updates == -1 ? 0 : 1);
    }
}

TEST_F(FrameTimerTest, TheFrameThatEndsTheDelayCountsItsWholeTime) {
    Tools::FrameTimer timer(2.0f, 1.0f);
    for (int i = 0; i < 63; ++i) {
        timer.Update();
    }
    EXPECT_EQ(timer.CurrentTime(), 2.0f);
    timer.Update();
    EXPECT_EQ(timer.CurrentTime(), 2.0f - Frame);
}

TEST_F(FrameTimerTest, RestartCountsTheFullLengthWithoutTheDelayAndUnpauses) {
    Tools::FrameTimer timer(1.0f, 1.0f);
    ASSERT_EQ(UpdatesUntilComplete(timer), 64 + 63);
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    timer.SetPause(true);
    timer.RestartTimer();
    EXPECT_FALSE(timer.IsPause());
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_EQ(timer.CurrentTime(), 1.0f);
    // A second run of the delay would make this 127, as in the first pass.
    EXPECT_EQ(UpdatesUntilComplete(timer), 64);
}

TEST_F(FrameTimerTest, PausedTimerDoesNotMove) {
    Tools::FrameTimer timer(1.0f, 0.5f);
    timer.SetPause(true);
    // 200 updates exceed the 95 this timer needs, so a pause that missed either the delay or the
    // length would show. The full 32 + 63 is still due afterwards.
    for (int i = 0; i < 200; ++i) {
        timer.Update();
    }
    EXPECT_EQ(timer.CurrentTime(), 1.0f);
    timer.SetPause(false);
    EXPECT_EQ(UpdatesUntilComplete(timer), 32 + 63);
}

} // namespace
