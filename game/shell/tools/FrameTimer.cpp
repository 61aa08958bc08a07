/*
 * Counts down by frame time after an optional delay and raises OnComplete once per run, as long as
 * Update is called every frame.
 */
#include "game/shell/tools/FrameTimer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Tools {

FrameTimer::FrameTimer(float timer, float delay)
    : _requiredTime(timer), _delayStartTime(delay), _currentTime(timer) {}

void FrameTimer::Update() {
    if (_isCompleted || _isPause) {
        return;
    }
    // A negative duration never completes; zero completes on the first update past the delay.
    if (_currentTime < 0.0f) {
        return;
    }
    // The frame that uses up the delay falls through and also counts toward the timer.
    if (_delayStartTime > 0.0f && StartDelay()) {
        return;
    }
    _currentTime -= Engine::Time::DeltaTime();
    if (_currentTime > 0.0f) {
        return;
    }
    _currentTime = 0.0f;
    // Set before raising, so a handler may call RestartTimer and have it last.
    _isCompleted = true;
    OnComplete.Raise();
}

// The start delay is not restored, so a used-up delay does not apply again.
void FrameTimer::RestartTimer() {
    _isCompleted = false;
    _isPause = false;
    _currentTime = _requiredTime;
}

bool FrameTimer::StartDelay() {
    if (_delayStartTime <= 0.0f) {
        return false;
    }
    _delayStartTime = std::max(0.0f, _delayStartTime - Engine::Time::DeltaTime());
    return _delayStartTime > 0.0f;
}

} // namespace Tools
