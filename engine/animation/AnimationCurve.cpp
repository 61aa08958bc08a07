/*
 * Stores keyframes in time order and computes the value between them. Every constructor sorts and
 * AddKey inserts in place, because Evaluate finds its segment by binary search. Evaluate first
 * deals with curves that have no span, then brings an outside time into the keyed range by the
 * wrap mode for that side, and EvaluateInside blends the two keys around it.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) {
    Sort();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Sort();
}

void AnimationCurve::Sort() {
    // The sort is stable because two keys at the same time form a jump: the earlier one ends the
    // segment before, the later one starts the segment after.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so a single key holds the end value.
    if (t0 == t1) {
        return AnimationCurve{Keyframe(t0, v1)};
    }
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) {
        return AnimationCurve{Keyframe(t0, v1)};
    }
    return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) {
        _keys.erase(_keys.begin() + index);
    }
}

float AnimationCurve::StartTime() const {
    return _keys.empty() ? 0.0f : _keys.front().time;
}

float AnimationCurve::EndTime() const {
    return _keys.empty() ? 0.0f : _keys.back().time;
}

void AnimationCurve::MakeLinear() {
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (i > 0) {
            const Keyframe& prev = _keys[i - 1];
            float span = _keys[i].time - prev.time;
            // Keys at the same time have no slope and get 0. The first key's inTangent and the
            // last key's outTangent stay as they are, since no segment uses them.
            _keys[i].inTangent = span > 0.0f ? (_keys[i].value - prev.value) / span : 0.0f;
        }
        if (i + 1 < _keys.size()) {
            const Keyframe& next = _keys[i + 1];
            float span = next.time - _keys[i].time;
            _keys[i].outTangent = span > 0.0f ? (next.value - _keys[i].value) / span : 0.0f;
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (_keys.size() == 1 || std::isnan(time)) {
        return _keys.front().value;
    }
    float start = _keys.front().time;
    float end = _keys.back().time;
    float span = end - start;
    // All keys share one time, so there is no span to wrap over: the first key applies before that
    // time, the last key from it on.
    if (span <= 0.0f) {
        return time < start ? _keys.front().value : _keys.back().value;
    }
    auto wrap = [&](CurveWrap mode) {
        switch (mode) {
        case CurveWrap::Clamp:
            return Mathf::Clamp(time, start, end);
        case CurveWrap::Loop:
            // With keys from 1 to 3, time 6 is 5 past the start; 5 repeated over a span of 2
            // leaves 1, so the curve is read at time 2.
            return start + Mathf::Repeat(time - start, span);
        case CurveWrap::PingPong:
            return start + Mathf::PingPong(time - start, span);
        }
        return time;
    };
    if (time < start) {
        time = wrap(_preWrap);
    } else if (time > end) {
        time = wrap(_postWrap);
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The segment whose right key is the first one after `time`.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    // No key lies after `time` when it equals the end time, which is the usual way to get here.
    if (right == _keys.end()) {
        return _keys.back().value;
    }
    if (right == _keys.begin()) {
        return _keys.front().value;
    }
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    // An infinite tangent marks a step: the left value holds until the right key's time is
    // reached. The formula below would multiply infinity by zero at s = 0 and give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are value per unit of time, so they are scaled by the span to fit s, which runs 0
    // to 1. From (0, 0) to (2, 4) at time 0.5, s is 0.25: tangents of 2 give 1, on the straight
    // line, while tangents of 0 give 0.625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Engine
