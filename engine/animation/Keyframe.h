#pragma once

namespace Engine {

/// One key of an animation curve: a value at a time, with the slopes the curve leaves and enters it by.
/// An infinite tangent makes the segment on that side a step (the curve holds the earlier key's value).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    /// Slope (value per second) arriving at this key from the left.
    float inTangent = 0.0f;
    /// Slope (value per second) leaving this key to the right.
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

} // namespace Engine
