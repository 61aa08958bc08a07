/*
 * Runs coroutines on the fixture's runner and counts their steps against engine frames.
 * StartRoutine carries a routine to its first wait before returning, Tick then resumes it frame by
 * frame, and StopRoutine or the runner's destruction ends it. The Delay, DelayFrame and Repeat
 * helpers are checked for the frame or time at which their callback arrives. The error log is read
 * after stopping, since an ended wait must not be reported as an error.
 */
#include "engine/async/Async.h"
#include "engine/core/Time.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"
#include "game/support/ExactFrameTest.h"

#include <vector>

using Core::Bootstrap::RoutineHandle;
using Orvelle::Testing::ExactFrameTest;
using Tools::RoutineRunnerExtensions;

namespace {

class RoutineRunnerTest : public ExactFrameTest {};

// Counts before it waits, so the first step happens inside StartRoutine and each later frame adds
// one: 1 + 3 ticks gives 4. The loop has no exit of its own and ends when its wait is cancelled
// through the token. The counter must outlive the routine.
Engine::Task<void> CountFrames(int* steps, Engine::CancellationToken token) {
    while (true) {
        ++*steps;
        co_await Engine::Async::NextFrame(token);
    }
}

TEST_F(RoutineRunnerTest, RunsToTheFirstWaitInsideStartAndStopsAtTheNextWait) {
    int steps = 0;
    RoutineHandle handle = runner->StartRoutine([&steps](auto token) { return CountFrames(&steps, token); });
    EXPECT_EQ(steps, 1);
    Tick(3);
    EXPECT_EQ(steps, 4);
    runner->StopRoutine(handle);
    Tick(3);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(runner->RunningCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(RoutineRunnerTest, StoppingFromInsideTheRoutineOrAfterItEndedIsSafe) {
    int steps = 0;
    RoutineHandle self;
    self = runner->StartRoutine([&](Engine::CancellationToken token) -> Engine::Task<void> {
        // The coroutine is a lambda without captures that takes its data as parameters, because
        // parameters are copied into the coroutine frame while captures stay in the lambda object,
        // which may be gone at the first resume. The handle goes by pointer since it is assigned
        // after StartRoutine returns; the wait before its first use guarantees that it is set by
        // then.
        return [](int* steps, Core::Bootstrap::IRoutineRunner* owner, RoutineHandle* self,
                  Engine::CancellationToken token) -> Engine::Task<void> {
            while (true) {
                co_await Engine::Async::NextFrame(token);
                if (++*steps == 2) {
                    owner->StopRoutine(*self);
                }
            }
        }(&steps, runner, &self, token);
    });
    Tick(5);
    EXPECT_EQ(steps, 2);

    RoutineHandle ended = RoutineRunnerExtensions::Delay(*runner, 0.0f, [] {});
    Tick(2);
    // Stopping a finished routine, an empty handle or a number that was not handed out changes
    // nothing and logs no error.
    runner->StopRoutine(ended);
    runner->StopRoutine(RoutineHandle());
    runner->StopRoutine(RoutineHandle(12345));
    EXPECT_EQ(runner->RunningCount(), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(RoutineRunnerTest, DestroyingTheRunnerEndsItsRoutinesQuietly) {
    int steps = 0;
    runner->StartRoutine([&steps](auto token) { return CountFrames(&steps, token); });
    Engine::Object::Destroy(runner->GetGameObject());
    Tick(3);
    // The runner goes at the end of the first frame; the routine took that frame's step.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(RoutineRunnerTest, DelayCallsBackOnALaterFrameAfterItsGameTime) {
    std::vector<int> frames;
    const int start = Engine::Time::FrameCount();
    RoutineRunnerExtensions::Delay(*runner, 0.0f,
                                   [&] { frames.push_back(Engine::Time::FrameCount() - start); });
    EXPECT_TRUE(frames.empty());
    Tick();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 1);

    frames.clear();
    const int later = Engine::Time::FrameCount();
    RoutineRunnerExtensions::Delay(*runner, 0.5f,
                                   [&] { frames.push_back(Engine::Time::FrameCount() - later); });
    // Half a second is 32 frames; the 8 extra ones show that the callback comes once.
    Tick(40);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 32);
}

TEST_F(RoutineRunnerTest, DelayFrameCallsBackAtTheEndOfTheCurrentFrame) {
    int calledInFrame = -1;
    int frameOfRequest = -1;
    bool calledInsideUpdate = false;
    DuringNextUpdate([&] {
        frameOfRequest = Engine::Time::FrameCount();
        RoutineRunnerExtensions::DelayFrame(*runner, [&] { calledInFrame = Engine::Time::FrameCount(); });
        // Read straight after the request, so a callback run inside DelayFrame itself would be
        // caught here. The later comparison shows that it still came within the same frame.
        calledInsideUpdate = calledInFrame != -1;
    });
    EXPECT_FALSE(calledInsideUpdate);
    EXPECT_EQ(calledInFrame, frameOfRequest);
}

TEST_F(RoutineRunnerTest, RepeatCallsBackEveryIntervalButNotAtTheStartUntilStopped) {
    std::vector<float> times;
    const float start = Engine::Time::CurrentTime();
    RoutineHandle handle = RoutineRunnerExtensions::Repeat(
        *runner, 1.0f, [&] { times.push_back(Engine::Time::CurrentTime() - start); });
    EXPECT_TRUE(times.empty());
    runtime->RunSeconds(3.5);
    // Exact comparison works because the frame time is a binary fraction, so its sums carry no
    // rounding error.
    EXPECT_EQ(times, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    runner->StopRoutine(handle);
    runtime->RunSeconds(2.0);
    EXPECT_EQ(times.size(), 3u);
}

} // namespace
