/*
 * Tracks the live coroutine frames and does the end-of-task work that does not depend on the
 * result type. A promise adds its frame when its task is made and removes it when the frame is
 * destroyed. The set has no lock, so tasks belong on one thread.
 */
#include "engine/async/Task.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"

#include <unordered_set>

namespace Engine::detail {

namespace {
std::unordered_set<void*>& Frames() {
    static std::unordered_set<void*> frames;
    return frames;
}
} // namespace

void TaskFrames::Add(void* frame) {
    Frames().insert(frame);
}
void TaskFrames::Remove(void* frame) {
    Frames().erase(frame);
}
size_t TaskFrames::Count() {
    return Frames().size();
}

void TaskFrames::DestroyAll() {
    while (!Frames().empty()) {
        void* frame = *Frames().begin();
        std::coroutine_handle<>::from_address(frame).destroy(); // its promise removes it from the set
    }
}

void TaskStateBase::ReportIfUnobserved() {
    if (!exception || observed || reported) {
        return;
    }
    reported = true;
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceled&) {
        // A cancelled task that nobody awaits simply ends.
    } catch (...) {
        Debug::LogException("a task nobody awaited", std::current_exception());
    }
}

// Called from a noexcept await_suspend, where an escaping exception would end the program, so each
// callback goes through Guarded.
void TaskStateBase::RunWhenDone() {
    auto callbacks = std::move(whenDone);
    whenDone.clear();
    for (auto& callback : callbacks) {
        Guarded(callback, "a task completion callback");
    }
}

} // namespace Engine::detail
