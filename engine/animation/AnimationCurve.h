#pragma once

#include "engine/animation/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// What a curve does outside the times of its first and last keys.
enum class CurveWrap {
    Clamp,   ///< holds the value of the nearest end key
    Loop,    ///< repeats the keyed span
    PingPong ///< plays the keyed span forward, then backward
};

/// A function of time drawn through keyframes: cubic Hermite segments between keys, shaped by each
/// key's tangents. Used for clip tracks and as a tween ease (time and value both 0..1 there).
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// The same value from t0 to t1.
    [[nodiscard]] static AnimationCurve Constant(float t0, float t1, float value);
    /// From (t0, v0) to (t1, v1), flat at both ends.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// The value at `time`; 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    /// Adds a key in time order (after any key at the same time); returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    [[nodiscard]] int Length() const { return static_cast<int>(_keys.size()); }
    /// Time of the first and of the last key (0 without keys).
    [[nodiscard]] float StartTime() const;
    [[nodiscard]] float EndTime() const;

    /// Sets every tangent to the slope of the straight lines between neighbouring keys, so the curve
    /// runs as straight segments.
    void MakeLinear();

    [[nodiscard]] CurveWrap PreWrap() const { return _preWrap; }
    void SetPreWrap(CurveWrap wrap) { _preWrap = wrap; }
    [[nodiscard]] CurveWrap PostWrap() const { return _postWrap; }
    void SetPostWrap(CurveWrap wrap) { _postWrap = wrap; }

    bool operator==(const AnimationCurve&) const = default;

private:
    [[nodiscard]] float EvaluateInside(float time) const;
    void Sort();

    std::vector<Keyframe> _keys;
    CurveWrap _preWrap = CurveWrap::Clamp;
    CurveWrap _postWrap = CurveWrap::Clamp;
};

} // namespace Engine
