/*
 * Checks coroutine tasks against the frame loop: when they start, which frame resumes them, and
 * how results, cancellation and exceptions leave them. A task runs in the caller until its first
 * wait, after which a tick or a completion source resumes it; tests keep the Task or call Forget
 * and watch captured locals. The coroutine lambdas are held in named locals because they reach
 * their captures through the closure, which must still exist when they resume.
 */
#include "engine/async/Async.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class TaskTest : public Orvelle::Testing::EngineTest {};

Task<int> AddLater(int a, int b) {
    co_await Async::NextFrame();
    co_return a + b;
}

Task<int> Immediate(int value) {
    co_return value;
}

Task<void> Throws() {
    co_await Async::NextFrame();
    throw std::runtime_error("escaped");
}

} // namespace

TEST_F(TaskTest, RunsSynchronouslyUpToTheFirstWait) {
    std::vector<int> steps;
    auto body = [&]() -> Task<void> {
        steps.push_back(1);
        co_await Async::NextFrame();
        steps.push_back(2);
    };
    Task<void> task = body();
    EXPECT_EQ(steps, std::vector<int>{1});
    Tick();
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, AwaitingATaskGivesItsValue) {
    int result = 0;
    // AddLater suspends for one frame and Immediate finishes without suspending, so the sum is 5 +
    // 10 after one tick.
    auto outer = [&]() -> Task<void> { result = co_await AddLater(2, 3) + co_await Immediate(10); };
    Task<void> task = outer();
    EXPECT_EQ(result, 0);
    Tick();
    EXPECT_EQ(result, 15);
}

TEST_F(TaskTest, GameAndRealDelaysCountTheirOwnClocks) {
    std::vector<std::string> done;
    // The name and clock are taken by value, so they are kept in the coroutine frame across the
    // wait.
    auto wait = [&](int ms, TimeKind clock, std::string name) -> Task<void> {
        co_await Async::Delay(ms, clock);
        done.push_back(name + "@" + std::to_string(Time::FrameCount()));
    };
    Time::SetTimeScale(0.5f);
    wait(100, TimeKind::Game, "game").Forget();
    wait(100, TimeKind::Real, "real").Forget();
    // 100 ms of real time is 6 frames of 1/60 s; of game time at half speed, 12.
    Tick(20);
    EXPECT_EQ(done, (std::vector<std::string>{"real@6", "game@12"}));
}

TEST_F(TaskTest, ZeroDelayStillWaitsForALaterFrame) {
    bool done = false;
    auto wait = [&]() -> Task<void> {
        co_await Async::Delay(0);
        done = true;
    };
    wait().Forget();
    EXPECT_FALSE(done);
    Tick();
    EXPECT_TRUE(done);
    // A wait added during a frame's async pass is first checked in the next frame.
    done = false;
    auto chained = [&]() -> Task<void> {
        co_await Async::NextFrame();
        int frame = Time::FrameCount();
        co_await Async::Delay(0);
        done = Time::FrameCount() > frame;
    };
    chained().Forget();
    Tick(3);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, WaitUntilResumesOnThePassWhereTheConditionHolds) {
    int counter = 0;
    bool done = false;
    auto wait = [&]() -> Task<void> {
        co_await Async::WaitUntil([&] { return counter >= 3; });
        done = true;
    };
    wait().Forget();
    // The counter rises before the tick, so the third pass is the first to see 3 and must resume
    // the task in that same pass.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(done);
        ++counter;
        Tick();
    }
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, CancellationThrowsFromTheWaitAndEndsQuietlyWhenForgotten) {
    CancellationTokenSource source;
    bool reachedEnd = false;
    bool sawCancel = false;
    auto wait = [&]() -> Task<void> {
        try {
            // Ten seconds is far beyond the two ticks of this test, so the cancel is what ends the
            // wait.
            co_await Async::Delay(10000, TimeKind::Game, source.Token());
            reachedEnd = true;
        } catch (const OperationCanceled&) {
            sawCancel = true;
            // Rethrowing lets the cancellation escape the forgotten task; swallowing it would end
            // the task normally, and the empty error log would prove nothing.
            throw;
        }
    };
    wait().Forget();
    Tick();
    source.Cancel();
    Tick();
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TaskTest, TokenTiedToADestroyedObjectCancelsItsWaits) {
    GameObject* owner = GameObject::Create("Owner");
    bool resumedNormally = false;
    auto poll = [&](CancellationToken token) -> Task<void> {
        while (true) {
            // 60 frames are 1 second, time for two of these waits, so a token that failed to
            // cancel would show up in resumedNormally.
            co_await Async::Delay(500, TimeKind::Real, token);
            resumedNormally = true;
        }
    };
    poll(owner->GetCancellationTokenOnDestroy()).Forget();
    Object::Destroy(owner);
    Tick(60);
    EXPECT_FALSE(resumedNormally);
    EXPECT_EQ(runtime->GetScheduler().WaitingCount(), 0u);
}

TEST_F(TaskTest, EscapedExceptionOfAForgottenTaskIsLogged) {
    Throws().Forget();
    Tick();
    EXPECT_TRUE(log.Contains("escaped", LogType::Error));
}

TEST_F(TaskTest, AnAwaitedExceptionReachesTheAwaiterAndIsNotLoggedTwice) {
    std::string caught;
    auto outer = [&]() -> Task<void> {
        try {
            co_await Throws();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    outer().Forget();
    Tick();
    EXPECT_EQ(caught, "escaped");
    // The catch in outer handles the exception, so nothing is logged at all.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TaskTest, CompletionSourceResumesAwaitersInsideTheSetCall) {
    CompletionSource<int> source;
    std::vector<int> seen;
    auto wait = [&]() -> Task<void> { seen.push_back(co_await source); };
    wait().Forget();
    wait().Forget();
    EXPECT_TRUE(seen.empty());
    // There is no tick between this call and the check below, so both waiting tasks must resume
    // before TrySetResult returns. A later result is refused.
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    EXPECT_FALSE(source.TrySetResult(8));
    // Awaiting a completed source does not suspend.
    wait().Forget();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TaskTest, WorkPostedFromAnotherThreadRunsOnTheMainLoop) {
    std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { runtime->GetScheduler().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first guarantees that the work is queued before the tick. ranOn starts as the id of
    // no thread, so work that did not run would fail the comparison.
    worker.join();
    Tick();
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(TaskTest, ShutdownFreesSuspendedTasks) {
    auto forever = []() -> Task<void> {
        std::vector<int> payload(1000, 1);
        co_await Async::Delay(1000000);
        (void)payload;
    };
    auto outer = [&]() -> Task<void> { co_await forever(); };
    outer().Forget();
    forever().Forget();
    // At least three frames are alive: outer, the forever it awaits, and the one forgotten
    // directly.
    EXPECT_GE(detail::TaskFrames::Count(), 3u);
    runtime.reset(); // the leak checker would complain about frames left behind
    EXPECT_EQ(detail::TaskFrames::Count(), 0u);
}
