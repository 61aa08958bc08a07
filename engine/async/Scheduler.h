#pragma once

#include "engine/async/CancellationToken.h"

#include <coroutine>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

enum class TimeKind {
    Game, ///< the scaled clock the game runs on
    Real  ///< the unscaled real clock
};

/// Resumes waiting coroutines on the main loop: in the async phase of the frame (yields, next
/// frame, delays, wait-until) and at the end of the frame. A wait whose token is cancelled resumes
/// at the next pass and throws OperationCanceled from its co_await.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    [[nodiscard]] static Scheduler& Current();
    [[nodiscard]] static bool Exists();

    /// Resumes at the next async pass (later in this frame when that pass has not run yet).
    void AddYield(std::coroutine_handle<> waiter, CancellationToken token);
    /// Resumes in the async phase of the next frame.
    void AddNextFrame(std::coroutine_handle<> waiter, CancellationToken token);
    /// Resumes at the end of this frame (of the next one when the end of this frame is running).
    void AddEndOfFrame(std::coroutine_handle<> waiter, CancellationToken token);
    /// Resumes on the first frame after this one on which `seconds` of the clock have passed.
    void AddDelay(std::coroutine_handle<> waiter, double seconds, TimeKind clock, CancellationToken token);
    /// Resumes on the first async pass in which `condition` holds.
    void AddWaitUntil(std::coroutine_handle<> waiter, std::function<bool()> condition,
                      CancellationToken token);

    /// Runs `work` on the main loop at the next async pass; callable from any thread.
    void Post(std::function<void()> work);

    // Frame phases.
    void RunDue();
    void RunEndOfFrame();
    /// Forgets every wait without resuming it (shutdown).
    void Clear();

    [[nodiscard]] size_t WaitingCount() const { return _waits.size() + _endOfFrame.size(); }

private:
    enum class Kind { Yield, NextFrame, Delay, WaitUntil, EndOfFrame };
    struct Wait {
        Kind kind = Kind::Yield;
        std::coroutine_handle<> waiter;
        CancellationToken token;
        int frame = 0;
        double start = 0.0;
        double seconds = 0.0;
        TimeKind clock = TimeKind::Game;
        std::function<bool()> condition;
    };

    static Wait MakeWait(Kind kind, std::coroutine_handle<> waiter, CancellationToken token);
    [[nodiscard]] bool IsDue(Wait& wait) const;
    static double Now(TimeKind clock);

    std::vector<Wait> _waits;
    std::vector<Wait> _endOfFrame;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

} // namespace Engine
