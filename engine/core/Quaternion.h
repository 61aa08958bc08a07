#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

#include <cmath>

namespace Engine {

/// A rotation. Euler angles are in degrees and apply z, then x, then y (about the parent's axes);
/// a positive turn about y takes forward (+z) toward right (+x).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    [[nodiscard]] static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    [[nodiscard]] static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);
    [[nodiscard]] static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    /// Blends component-wise along the shorter way round and normalises: cheaper than Slerp, and
    /// as good for the small steps of blending poses. `t` is clamped to [0, 1].
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    [[nodiscard]] static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The angle in degrees between two rotations.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);

    /// The Euler angles of this rotation, each in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;
    /// Unit length (the identity for a quaternion of about zero length). Inline: transforms
    /// normalise every rotation they are given, many times a frame.
    [[nodiscard]] Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < Mathf::Epsilon) {
            return Identity();
        }
        return {x / m, y / m, z / m, w / m};
    }

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace Engine
