/*
 * Turns plain callbacks into coroutines: each public method hands the runner a lambda that holds
 * the callback, and when called with a cancellation token the lambda starts the matching
 * coroutine. The coroutines take their arguments by value, so each coroutine frame owns its copies
 * and nothing refers back into the lambda across a wait. The token is passed to each wait, which
 * is where a stopped routine ends.
 */
#include "game/shell/tools/RoutineRunnerExtensions.h"

#include "engine/async/Async.h"

#include <utility>

namespace Tools {

namespace {

using Core::Bootstrap::RoutineHandle;

Engine::Task<void> DelayRoutine(float seconds, std::function<void()> callback,
                                Engine::CancellationToken token) {
    co_await Engine::Async::DelaySeconds(seconds, Engine::TimeKind::Game, token);
    // An empty callback is skipped, because calling an empty std::function throws.
    if (callback) {
        callback();
    }
}

Engine::Task<void> DelayFrameRoutine(std::function<void()> callback, Engine::CancellationToken token) {
    co_await Engine::Async::EndOfFrame(token);
    if (callback) {
        callback();
    }
}

Engine::Task<void> RepeatRoutine(float interval, std::function<void()> callback,
                                 Engine::CancellationToken token) {
    // The loop has no exit condition of its own; it relies on the token to end it at the wait.
    // Waiting comes first, so an interval of 2 gives calls after about 2, 4 and 6 seconds.
    while (true) {
        co_await Engine::Async::DelaySeconds(interval, Engine::TimeKind::Game, token);
        if (callback) {
            callback();
        }
    }
}

} // namespace

RoutineHandle RoutineRunnerExtensions::Delay(Core::Bootstrap::IRoutineRunner& runner, float seconds,
                                             std::function<void()> callback) {
    return runner.StartRoutine([seconds, callback = std::move(callback)](Engine::CancellationToken token) {
        return DelayRoutine(seconds, callback, std::move(token));
    });
}

RoutineHandle RoutineRunnerExtensions::DelayFrame(Core::Bootstrap::IRoutineRunner& runner,
                                                  std::function<void()> callback) {
    return runner.StartRoutine([callback = std::move(callback)](Engine::CancellationToken token) {
        return DelayFrameRoutine(callback, std::move(token));
    });
}

RoutineHandle RoutineRunnerExtensions::Repeat(Core::Bootstrap::IRoutineRunner& runner, float interval,
                                              std::function<void()> callback) {
    return runner.StartRoutine([interval, callback = std::move(callback)](Engine::CancellationToken token) {
        return RepeatRoutine(interval, callback, std::move(token));
    });
}

} // namespace Tools
