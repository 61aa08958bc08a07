/*
 * Holds suspended coroutines and resumes them in two passes, RunDue and RunEndOfFrame. The Add
 * methods wrap each handle in a Wait stamped with the current frame, and RunDue asks IsDue which
 * of them to resume. Handles are not owned: dropping a Wait leaves its coroutine suspended. Only
 * the posted work is behind the mutex, so adding waits and running the passes belong on the main
 * loop's thread.
 */
#include "engine/async/Scheduler.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <cassert>

namespace Engine {

namespace {
Scheduler* g_current = nullptr;
constexpr double TimeTolerance = 1e-9;
} // namespace

Scheduler::Scheduler() {
    assert(g_current == nullptr && "one scheduler at a time");
    g_current = this;
}

Scheduler::~Scheduler() {
    Clear();
    g_current = nullptr;
}

Scheduler& Scheduler::Current() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

bool Scheduler::Exists() {
    return g_current != nullptr;
}

double Scheduler::Now(TimeKind clock) {
    return clock == TimeKind::Game ? Time::CurrentTimePrecise() : Time::RealtimeSinceStartup();
}

Scheduler::Wait Scheduler::MakeWait(Kind kind, std::coroutine_handle<> waiter, CancellationToken token) {
    Wait wait;
    wait.kind = kind;
    wait.waiter = waiter;
    wait.token = std::move(token);
    // Lets IsDue tell a later frame from this one: a next-frame wait added in frame 10 is due once
    // the count reads 11.
    wait.frame = Time::FrameCount();
    return wait;
}

void Scheduler::AddYield(std::coroutine_handle<> waiter, CancellationToken token) {
    _waits.push_back(MakeWait(Kind::Yield, waiter, std::move(token)));
}

void Scheduler::AddNextFrame(std::coroutine_handle<> waiter, CancellationToken token) {
    _waits.push_back(MakeWait(Kind::NextFrame, waiter, std::move(token)));
}

void Scheduler::AddEndOfFrame(std::coroutine_handle<> waiter, CancellationToken token) {
    _endOfFrame.push_back(MakeWait(Kind::EndOfFrame, waiter, std::move(token)));
}

void Scheduler::AddDelay(std::coroutine_handle<> waiter, double seconds, TimeKind clock,
                         CancellationToken token) {
    Wait wait = MakeWait(Kind::Delay, waiter, std::move(token));
    wait.start = Now(clock);
    wait.seconds = seconds;
    wait.clock = clock;
    _waits.push_back(std::move(wait));
}

void Scheduler::AddWaitUntil(std::coroutine_handle<> waiter, std::function<bool()> condition,
                             CancellationToken token) {
    Wait wait = MakeWait(Kind::WaitUntil, waiter, std::move(token));
    wait.condition = std::move(condition);
    _waits.push_back(std::move(wait));
}

void Scheduler::Post(std::function<void()> work) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(work));
}

bool Scheduler::IsDue(Wait& wait) const {
    // Tested first, so a cancelled wait skips its frame, time and condition tests.
    if (wait.token.IsCancellationRequested()) {
        return true;
    }
    switch (wait.kind) {
    case Kind::Yield:
        return true;
    case Kind::NextFrame:
        return wait.frame < Time::FrameCount();
    case Kind::Delay:
        // The frame test makes even a zero-second delay last until a later frame. The tolerance
        // absorbs rounding: with start 0 and seconds 1, a clock that adds up to 0.9999999999999999
        // is due.
        return wait.frame < Time::FrameCount() &&
               Now(wait.clock) - wait.start + TimeTolerance >= wait.seconds;
    case Kind::WaitUntil: {
        // A condition that throws ends its wait.
        bool ready = true;
        Guarded([&] { ready = wait.condition(); }, "a wait-until condition");
        return ready;
    }
    case Kind::EndOfFrame:
        return true;
    }
    return true;
}

void Scheduler::RunDue() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postedMutex);
        // Swapped out so the work runs without the lock; it may then call Post, and what it posts
        // runs in the next pass.
        posted.swap(_posted);
    }
    // Runs before the waits are taken, so a yield added by posted work is resumed in this same
    // pass.
    for (auto& work : posted) {
        Guarded(work, "work posted to the main loop");
    }
    // Waits added while this pass runs wait for the next one, after those still waiting.
    std::vector<Wait> waits = std::move(_waits);
    _waits.clear();
    std::vector<Wait> remaining;
    for (auto& wait : waits) {
        if (IsDue(wait)) {
            wait.waiter.resume();
        } else {
            remaining.push_back(std::move(wait));
        }
    }
    for (auto& added : _waits) {
        remaining.push_back(std::move(added));
    }
    _waits = std::move(remaining);
}

void Scheduler::RunEndOfFrame() {
    // Taken out first, so a coroutine that waits for the end of the frame again lands in the next
    // pass.
    std::vector<Wait> waits = std::move(_endOfFrame);
    _endOfFrame.clear();
    for (auto& wait : waits) {
        wait.waiter.resume();
    }
}

void Scheduler::Clear() {
    _waits.clear();
    _endOfFrame.clear();
    std::lock_guard lock(_postedMutex);
    _posted.clear();
}

} // namespace Engine
