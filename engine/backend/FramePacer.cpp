/*
 * Sleeps until a deadline that moves on with each call, and returns the time measured between
 * calls. Clock and sleep are passed in, so the pacing can also run on made-up time.
 */
#include "engine/backend/FramePacer.h"

#include <chrono>
#include <thread>

namespace Engine {

FramePacer::FramePacer()
    : FramePacer(
          [] {
              using namespace std::chrono;
              return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(Clock clock, Sleep sleep) : _clock(std::move(clock)), _sleep(std::move(sleep)) {}

int FramePacer::EffectiveFrameRate(int targetFrameRate) {
    return targetFrameRate > 0 ? targetFrameRate : 60;
}

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const double period = 1.0 / EffectiveFrameRate(framesPerSecond);
    double now = _clock();
    if (!_started) {
        _started = true;
        _deadline = now + period;
        _lastReturn = now;
        return period;
    }
    // With a period of 0.02 and a deadline of 1.00, a call at 0.99 sleeps 0.01 and the next
    // deadline is 1.02; a call at 1.05 is late by 0.05, so the next is 1.07.
    if (now < _deadline) {
        _sleep(_deadline - now);
        now = _clock();
    }
    // Behind by more than a frame: no burst of short frames to catch up.
    _deadline = now - _deadline > period ? now + period : _deadline + period;
    double delta = now - _lastReturn;
    _lastReturn = now;
    return delta;
}

} // namespace Engine
