/*
 * Runs the countdown as a coroutine on the runner. Launch stops the previous routine, resets the
 * time and starts a new one, whose handle Dispose later uses to stop it. The pause and active
 * flags live in a separate shared block, which neither Launch nor Dispose resets, so a timer
 * paused before Launch starts paused.
 */
#include "game/shell/tools/Timer.h"

#include "engine/async/Async.h"
#include "engine/core/Time.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"

namespace Tools {

Timer::Timer(Core::Bootstrap::IRoutineRunner& routineRunner, float maxTime)
    : _routineRunner(&routineRunner), _maxTime(maxTime), _flags(std::make_shared<Flags>()) {}

Timer::~Timer() {
    // The coroutine works through this object's pointer, so it has to be stopped before the
    // members go away.
    Dispose();
}

void Timer::Launch() {
    Dispose();
    CurrentTime.SetValue(_maxTime);
    Core::Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
    if (runner == nullptr) {
        return;
    }
    // Numbers this launch, so that a nested Launch can be told apart once StartRoutine returns.
    const uint64_t launch = ++_launchCount;
    Core::Bootstrap::RoutineHandle handle =
        runner->StartRoutine([this](Engine::CancellationToken token) { return Countdown(std::move(token)); });
    // A Complete handler raised inside the first step may have launched again already.
    if (launch == _launchCount) {
        _timerRoutine = handle;
    }
}

Engine::Task<void> Timer::Countdown(Engine::CancellationToken token) {
    while (true) {
        // The test comes before the subtraction, so completion takes a step of its own: from 1.0
        // with frames of 0.4 the value goes to 0.6, 0.2 and -0.2, and the fourth step sets 0 and
        // completes.
        if (CurrentTime.Value() <= 0.0f) {
            CurrentTime.SetValue(0.0f);
            // Cleared before the event, so a handler that calls Launch does not stop this routine
            // from within, and the new handle is not wiped afterwards.
            _timerRoutine = {};
            Complete.Raise();
            co_return;
        }
        if (!_flags->isPause && _flags->isActive) {
            CurrentTime.SetValue(CurrentTime.Value() - Engine::Time::DeltaTime());
        }
        co_await Engine::Async::EndOfFrame(token);
    }
}

void Timer::SetActive(bool isActive) {
    _flags->isActive = isActive;
}

void Timer::SetPause(bool pause) {
    _flags->isPause = pause;
}

void Timer::SetActiveWithDelay(bool isActive, float delay) {
    Core::Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
    if (runner == nullptr) {
        return;
    }
    // A weak pointer is captured instead of the timer, so a pending change neither keeps the flags
    // alive nor reaches into a destroyed timer.
    std::weak_ptr<Flags> flags = _flags;
    RoutineRunnerExtensions::Delay(*runner, delay, [flags, isActive] {
        if (auto alive = flags.lock()) {
            alive->isActive = isActive;
        }
    });
}

void Timer::Dispose() {
    if (_timerRoutine.IsSet()) {
        if (Core::Bootstrap::IRoutineRunner* runner = _routineRunner.Get()) {
            runner->StopRoutine(_timerRoutine);
        }
        _timerRoutine = {};
    }
}

} // namespace Tools
