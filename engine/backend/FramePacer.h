#pragma once

#include <functional>

namespace Engine {

/// Paces a real-time loop to a frame rate and measures each frame's real duration.
class FramePacer {
public:
    /// Seconds on a monotonic clock.
    using Clock = std::function<double()>;
    using Sleep = std::function<void(double seconds)>;

    /// The steady clock and a thread sleep.
    FramePacer();
    FramePacer(Clock clock, Sleep sleep);

    /// The rate a target asks for: the target itself, or 60 for the platform default (0 or below).
    [[nodiscard]] static int EffectiveFrameRate(int targetFrameRate);

    /// Waits until the next frame is due at `framesPerSecond`, then returns the real seconds since
    /// the previous call returned (one frame period for the first call). A loop that fell behind
    /// by more than a frame starts afresh instead of rushing to catch up.
    double WaitForNextFrame(int framesPerSecond);

private:
    Clock _clock;
    Sleep _sleep;
    double _deadline = 0.0;
    double _lastReturn = 0.0;
    bool _started = false;
};

} // namespace Engine
