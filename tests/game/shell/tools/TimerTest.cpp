/*
 * Checks a countdown that runs as a routine on the fixture's runner and publishes its value
 * through CurrentTime. Launch sets the value to MaxTime and takes a first step at once; later
 * steps come at the end of frames until Complete is raised. Pause, SetActive and Dispose hold the
 * value in different ways. The fixture records published values and completions, so tests can
 * check their exact order.
 */
#include "game/shell/tools/Timer.h"

#include "engine/core/Time.h"
#include "game/support/ExactFrameTest.h"

#include <memory>
#include <vector>

using Orvelle::Testing::ExactFrameTest;

namespace {

/// A timer whose notifications and completions are recorded.
class TimerTest : public ExactFrameTest {
protected:
    // Subscribes after construction, so the initial zero is not recorded. A repeated call replaces
    // the timer but keeps the recorded values and the completion count.
    void Make(float maxTime) {
        timer = std::make_unique<Tools::Timer>(*runner, maxTime);
        subscriptions +=
            timer->CurrentTime.OnValueChanged().Subscribe([this](float v) { values.push_back(v); });
        subscriptions += timer->Complete.Subscribe([this] {
            ++completions;
            valuesAtCompletion = values.size();
        });
    }
    /// Frames until Complete, at most `limit`.
    int FramesUntilComplete(int limit = 10000) {
        // Returns 0 if a completion is already recorded, so a test that waits for another one must
        // reset the count first. Reaching the limit returns the limit itself.
        int frames = 0;
        while (completions == 0 && frames < limit) {
            Tick();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<Tools::Timer> timer;
    // Declared after the timer, so the subscriptions are released before it.
    Engine::SubscriptionBag subscriptions;
    std::vector<float> values;
    int completions = 0;
    size_t valuesAtCompletion = 0;
};

TEST_F(TimerTest, HoldsZeroUntilLaunchedAndCountsTheLaunchFrameTwice) {
    Make(4 * Frame);
    Tick(3);
    EXPECT_EQ(timer->CurrentTime.Value(), 0.0f);
    EXPECT_TRUE(values.empty());

    // Launching inside an update leaves that frame's end still to come, which is where the second
    // step is taken.
    DuringNextUpdate([this] { timer->Launch(); });
    // Set to MaxTime, one step inside Launch and one at the end of that frame.
    EXPECT_EQ(values, (std::vector<float>{4 * Frame, 3 * Frame, 2 * Frame}));
    EXPECT_EQ(completions, 0);
}

TEST_F(TimerTest, CompletesOnTheStepAfterReachingZeroWithAFinalExactZero) {
    Make(4 * Frame);
    DuringNextUpdate([this] { timer->Launch(); });
    // From 2 * Frame, the first frame reaches Frame and the second reaches 0. The third finds
    // zero, publishes it again and completes.
    EXPECT_EQ(FramesUntilComplete(), 3);
    EXPECT_EQ(values, (std::vector<float>{4 * Frame, 3 * Frame, 2 * Frame, Frame, 0.0f, 0.0f}));
    // Equal sizes show that the last zero is published before Complete is raised.
    EXPECT_EQ(valuesAtCompletion, values.size());
    Tick(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, ZeroOrNegativeLengthCompletesInsideLaunch) {
    for (float maxTime : {0.0f, -2.0f}) {
        Make(maxTime);
        completions = 0;
        timer->Launch();
        // No tick has run, so the completion came from Launch itself; a negative length is also
        // published as zero.
        EXPECT_EQ(completions, 1) << maxTime;
        EXPECT_EQ(timer->CurrentTime.Value(), 0.0f) << maxTime;
    }
}

TEST_F(TimerTest, PauseHoldsTheValueAndResumingFinishesTheRest) {
    Make(3.0f);
    timer->Launch();
    runtime->RunSeconds(1.0);
    timer->SetPause(true);
    const float held = timer->CurrentTime.Value();
    runtime->RunSeconds(5.0);
    EXPECT_EQ(timer->CurrentTime.Value(), held);
    EXPECT_EQ(completions, 0);
    timer->SetPause(false);
    const float resumedAt = Engine::Time::CurrentTime();
    FramesUntilComplete();
    // One of the three seconds is used up, leaving about two. The margin covers the extra step at
    // launch and the one that completes after zero.
    EXPECT_NEAR(Engine::Time::CurrentTime() - resumedAt, 2.0f, 3 * Frame);
}

TEST_F(TimerTest, ATimerAtZeroCompletesEvenWhilePausedOrInactive) {
    Make(2 * Frame);
    DuringNextUpdate([this] { timer->Launch(); });
    timer->SetPause(true);
    timer->SetActive(false);
    // The launch frame took both steps, 2 * Frame to 0, but completion needs one more. That step
    // tests for zero before it looks at the pause or the active flag.
    EXPECT_EQ(timer->CurrentTime.Value(), 0.0f);
    EXPECT_EQ(FramesUntilComplete(5), 1);
}

TEST_F(TimerTest, SetActiveWithDelayResumesCountingAfterTheDelay) {
    Make(10.0f);
    timer->Launch();
    timer->SetActive(false);
    timer->SetActiveWithDelay(true, 3.0f);
    const float held = timer->CurrentTime.Value();
    // One frame short of the delay the value must not have moved; two frames later it must have.
    runtime->RunSeconds(3.0 - Frame);
    EXPECT_EQ(timer->CurrentTime.Value(), held);
    runtime->RunSeconds(2 * Frame);
    EXPECT_LT(timer->CurrentTime.Value(), held);
}

TEST_F(TimerTest, SetActiveWithDelayOutlivesDisposeButNotTheTimer) {
    Make(10.0f);
    timer->SetActive(false);
    timer->SetActiveWithDelay(true, 0.5f);
    // Dispose ends the countdown but not the pending activation, which still switches the timer on
    // after half a second.
    timer->Dispose();
    runtime->RunSeconds(1.0);
    EXPECT_TRUE(timer->IsActive());

    timer->SetActive(false);
    timer->SetActiveWithDelay(true, 0.5f);
    // Here the timer is destroyed while the activation is pending; the remaining time must pass
    // without an error.
    timer.reset();
    runtime->RunSeconds(1.0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(TimerTest, DisposeStopsWithoutCompletingAndKeepsTheValue) {
    Make(1.0f);
    timer->Dispose();
    // Launching after a Dispose works, so Dispose is a stop and not a final state.
    timer->Launch();
    runtime->RunSeconds(0.5);
    timer->Dispose();
    const float kept = timer->CurrentTime.Value();
    runtime->RunSeconds(2.0);
    EXPECT_EQ(timer->CurrentTime.Value(), kept);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(kept, 0.0f);
}

TEST_F(TimerTest, UpdateMaxTimeWaitsForTheNextLaunch) {
    Make(1.0f);
    timer->Launch();
    timer->UpdateMaxTime(5.0f);
    EXPECT_EQ(timer->MaxTime(), 5.0f);
    // The running count keeps its one second, about 64 frames plus a little slack, although
    // MaxTime already reads 5.
    EXPECT_LE(FramesUntilComplete(), 66);
    completions = 0;
    timer->Launch();
    // Launch publishes the start value and then its first step, so the start is the last entry but
    // one.
    EXPECT_EQ(values[values.size() - 2], 5.0f);
}

TEST_F(TimerTest, LaunchingAgainWhileRunningStartsOverWithOneCompletion) {
    Make(1.0f);
    timer->Launch();
    runtime->RunSeconds(0.5);
    timer->Launch();
    EXPECT_EQ(values[values.size() - 2], 1.0f);
    const float relaunchedAt = Engine::Time::CurrentTime();
    FramesUntilComplete();
    EXPECT_NEAR(Engine::Time::CurrentTime() - relaunchedAt, 1.0f, 3 * Frame);
    // Long enough for a leftover first countdown to finish as well; the count stays at one because
    // Launch replaced it.
    Tick(120);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, RelaunchingFromACompleteHandlerKeepsTheNewCountdownStoppable) {
    // Gives the engine a last frame, whose time the step inside Launch uses.
    Tick();
    Make(0.0f);
    bool relaunched = false;
    subscriptions += timer->Complete.Subscribe([&] {
        if (!relaunched) {
            relaunched = true;
            timer->UpdateMaxTime(1.0f);
            timer->Launch();
        }
    });
    timer->Launch();
    // The outer Launch completes at once and its handler launches again before it returns. The
    // inner call has published 1 and stepped to 1 - Frame.
    EXPECT_EQ(timer->CurrentTime.Value(), 1.0f - Frame);
    // Stops the inner countdown, which works only if the outer Launch did not overwrite the record
    // of it when it returned.
    timer->Dispose();
    runtime->RunSeconds(2.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, AGoneRunnerStopsTheCountQuietly) {
    Make(1.0f);
    timer->Launch();
    Engine::Object::Destroy(runner->GetGameObject());
    Tick(2);
    const float kept = timer->CurrentTime.Value();
    runtime->RunSeconds(2.0);
    EXPECT_EQ(timer->CurrentTime.Value(), kept);
    // Launching on a destroyed runner and then destroying the timer must both pass without an
    // error in the log.
    timer->Launch();
    timer.reset();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

} // namespace
