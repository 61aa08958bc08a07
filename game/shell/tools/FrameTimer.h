#pragma once

#include "engine/core/Event.h"

namespace Tools {

/// A countdown that its owner advances once per frame, with a start delay that applies only once,
/// after creation.
class FrameTimer {
public:
    /// `timer` seconds of countdown after `delay` seconds; a negative length never runs.
    FrameTimer(float timer, float delay);
    virtual ~FrameTimer() = default;

    Engine::Event<> OnComplete;

    /// One frame's step, by the frame time: the delay first, then the countdown. The frame in which
    /// the delay runs out also counts down by its whole frame time.
    virtual void Update();
    /// Counts the full length again, unpaused and without the start delay.
    virtual void RestartTimer();

    [[nodiscard]] float CurrentTime() const { return _currentTime; }
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    [[nodiscard]] bool IsPause() const { return _isPause; }
    void SetPause(bool pause) { _isPause = pause; }

private:
    /// Consumes the start delay by the frame time; true while some of it is left.
    bool StartDelay();

    float _requiredTime;
    float _delayStartTime;
    float _currentTime;
    bool _isCompleted = false;
    bool _isPause = false;
};

} // namespace Tools
