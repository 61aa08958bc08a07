/*
 * Keeps at most one track per path and property when curves are set, and keeps events sorted by
 * time as they are added.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// A NaN, infinite or negative length becomes 0, so Length() is finite and never negative.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : _name(std::move(name)), _length(std::isfinite(length) ? std::max(length, 0.0f) : 0.0f),
      _wrapMode(wrapMode) {}

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    for (AnimationTrack& track : _tracks) {
        if (track.path == path && track.property == property) {
            track.curve = std::move(curve);
            return;
        }
    }
    _tracks.push_back(AnimationTrack{std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string name) {
    // upper_bound lands behind events of equal time, so those keep the order they were added in.
    auto after = std::upper_bound(_events.begin(), _events.end(), time,
                                  [](float t, const AnimationEvent& event) { return t < event.time; });
    _events.insert(after, AnimationEvent{time, std::move(name)});
}

} // namespace Engine
