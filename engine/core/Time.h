#pragma once

namespace Engine {

/// The game clock (scaled) and the real clock. Headless runs step both virtually, so tests are exact.
/// Values are those of the current frame; inside FixedUpdate, DeltaTime is the fixed step.
class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    /// Game seconds since the first frame, at the start of this frame.
    [[nodiscard]] static float CurrentTime();
    [[nodiscard]] static double CurrentTimePrecise();
    [[nodiscard]] static float UnscaledTime();
    /// Real seconds since start-up; advances between frames only.
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// Game time at the current (or last) fixed step.
    [[nodiscard]] static float FixedTime();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);
    /// The longest game step one frame may take (longer frames are slowed down).
    [[nodiscard]] static float MaximumDeltaTime();
    [[nodiscard]] static int FrameCount();
    /// When above 0, each frame advances game time by exactly 1 / rate, whatever the real time.
    [[nodiscard]] static int CaptureFramerate();
    static void SetCaptureFramerate(int framesPerSecond);
    [[nodiscard]] static bool InFixedTimeStep();

    // Driven by the runtime.
    static void Reset();
    /// Starts a frame that took `realDeltaSeconds` of real time.
    static void BeginFrame(double realDeltaSeconds);
    /// The number of fixed steps this frame owes (bounded catch-up), consumed by the caller.
    [[nodiscard]] static int FixedStepsDue();
    static void BeginFixedStep();
    static void EndFixedStep();
};

} // namespace Engine
