#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

[[nodiscard]] inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
[[nodiscard]] inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
[[nodiscard]] inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when `a == b`.
[[nodiscard]] inline float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

[[nodiscard]] inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

/// True when the two floats differ by less than a relative tolerance.
[[nodiscard]] inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

/// Wraps `t` into [0, length).
[[nodiscard]] inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// Bounces `t` between 0 and `length`.
[[nodiscard]] inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

/// The shortest signed difference between two angles in degrees.
[[nodiscard]] inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

[[nodiscard]] inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

[[nodiscard]] inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

/// Float to int by truncation toward zero, saturating at the limits of int; NaN gives 0.
[[nodiscard]] inline int TruncToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

/// Rounds half to even, as banker's rounding does, saturating at the limits of int.
[[nodiscard]] inline int RoundToInt(float value) {
    return TruncToInt(std::nearbyint(value));
}

[[nodiscard]] inline int FloorToInt(float value) {
    return TruncToInt(std::floor(value));
}
[[nodiscard]] inline int CeilToInt(float value) {
    return TruncToInt(std::ceil(value));
}

/// a + b, saturating at the limits of int instead of overflowing.
[[nodiscard]] inline int SaturatingAdd(int a, int b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// a * b, saturating at the limits of int instead of overflowing.
[[nodiscard]] inline int SaturatingMultiply(int a, int b) {
    int64_t product = static_cast<int64_t>(a) * b;
    return static_cast<int>(
        std::clamp<int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Engine::Mathf
