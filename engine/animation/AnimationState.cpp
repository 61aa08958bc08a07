/*
 * Holds the playback state of one clip and turns its running time, which may lie outside the clip,
 * into a time to sample at.
 */
#include "engine/animation/AnimationState.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The clip must not be null, because its wrap mode is read here as the starting value.
AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : _name(std::move(name)), _clip(std::move(clip)), _wrapMode(_clip->GetWrapMode()) {}

float AnimationState::NormalizedTime() const {
    float length = Length();
    // Not wrapped: 3 seconds into a 2-second clip gives 1.5.
    return length > 0.0f ? static_cast<float>(_time / length) : 0.0f;
}

double AnimationState::SampleTime() const {
    double length = Length();
    if (length <= 0.0) {
        return 0.0;
    }
    switch (_wrapMode) {
    case WrapMode::Loop: {
        double t = std::fmod(_time, length);
        // fmod keeps the sign, so -0.5 in a 2-second clip is moved up to 1.5.
        return t < 0.0 ? t + length : t;
    }
    case WrapMode::PingPong: {
        double t = std::fmod(std::fabs(_time), 2.0 * length);
        // The second half of each double length runs backward: time 3 in a 2-second clip samples
        // at 1.
        return t > length ? 2.0 * length - t : t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
        return std::clamp(_time, 0.0, length);
    }
    return _time;
}

void AnimationState::Reset() {
    _enabled = false;
    _weight = 0.0f;
    _time = 0.0;
    _endsNow = false;
}

} // namespace Engine
