/*
 * Advances one process-wide clock that holds game, unscaled, real and fixed-step time. The caller
 * opens a frame with BeginFrame, asks FixedStepsDue how far fixed time lags behind game time, and
 * wraps each owed step in BeginFixedStep and EndFixedStep. While a step is open, DeltaTime and
 * CurrentTime answer with the fixed values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {
struct Clock {
    // Totals are doubles so that small steps still add up exactly enough after hours of running;
    // getters narrow them to float.
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    int captureFramerate = 0;
    bool inFixedStep = false;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

constexpr int MaxFixedStepsPerFrame = 16;
} // namespace

float Time::DeltaTime() {
    const Clock& c = TheClock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}
float Time::CurrentTime() {
    const Clock& c = TheClock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.gameTime);
}
// Stays on game time even inside a fixed step, unlike CurrentTime.
double Time::CurrentTimePrecise() {
    return TheClock().gameTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(TheClock().unscaledTime);
}
double Time::RealtimeSinceStartup() {
    return TheClock().realTime;
}
float Time::FixedDeltaTime() {
    return TheClock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps FixedStepsDue from dividing by zero.
    TheClock().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::FixedTime() {
    return static_cast<float>(TheClock().fixedTime);
}
float Time::TimeScale() {
    return TheClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero pauses game time while unscaled time runs on.
    TheClock().timeScale = std::max(scale, 0.0f);
}
float Time::MaximumDeltaTime() {
    return TheClock().maximumDeltaTime;
}
int Time::FrameCount() {
    return TheClock().frameCount;
}
int Time::CaptureFramerate() {
    return TheClock().captureFramerate;
}
void Time::SetCaptureFramerate(int framesPerSecond) {
    TheClock().captureFramerate = std::max(framesPerSecond, 0);
}
bool Time::InFixedTimeStep() {
    return TheClock().inFixedStep;
}

void Time::Reset() {
    TheClock() = Clock{};
}

void Time::BeginFrame(double realDeltaSeconds) {
    Clock& c = TheClock();
    realDeltaSeconds = std::max(realDeltaSeconds, 0.0);
    // Real time takes the whole delta, before the capture rate and the cap replace it.
    c.realTime += realDeltaSeconds;
    double step = c.captureFramerate > 0 ? 1.0 / c.captureFramerate : realDeltaSeconds;
    // The cap comes before scaling: a 1 s frame at time scale 2 gives an unscaled delta of 1/3 and
    // a game delta of 2/3.
    step = std::min(step, static_cast<double>(c.maximumDeltaTime));
    c.unscaledDeltaTime = static_cast<float>(step);
    c.deltaTime = static_cast<float>(step * c.timeScale);
    c.unscaledTime += step;
    c.gameTime += step * c.timeScale;
    ++c.frameCount;
}

// A remainder shorter than one step carries over to the next frame, because fixed time moves only
// by whole steps.
int Time::FixedStepsDue() {
    Clock& c = TheClock();
    // A small tolerance keeps steps from slipping a frame through rounding.
    int due = static_cast<int>((c.gameTime - c.fixedTime) / c.fixedDeltaTime + 1e-9);
    // With a 0.02 step, game time 10 and fixed time 9, 50 steps are due; fixed time jumps to 9.68
    // and 16 steps bring it to 10.
    if (due > MaxFixedStepsPerFrame) {
        // Bounded catch-up: a long stall drops the steps it cannot make up.
        c.fixedTime = c.gameTime - c.fixedDeltaTime * MaxFixedStepsPerFrame;
        due = MaxFixedStepsPerFrame;
    }
    return std::max(due, 0);
}

void Time::BeginFixedStep() {
    Clock& c = TheClock();
    // Advanced before the step runs, so code inside it sees the time at the step's end.
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
}

void Time::EndFixedStep() {
    TheClock().inFixedStep = false;
}

} // namespace Engine
