/*
 * Three floats passed by value, with the arithmetic, interpolation, projection and angle helpers
 * that the world-space code builds on. Static helpers take their operands by value and return a
 * new vector, so only the compound assignments modify anything. Helpers that divide by a computed
 * length first handle the zero case, each with its own fallback.
 */
#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Engine {

/// A point or direction in the world: x right, y up, z forward (left-handed).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    [[nodiscard]] float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// The unit vector in this direction, or zero for a (near) zero vector.
    [[nodiscard]] Vector3 Normalized() const {
        float m = Magnitude();
        // Below the cutoff the direction would be mostly rounding noise, so callers get zero and
        // should be ready for it.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Zero();
    }
    [[nodiscard]] constexpr Vector2 XY() const { return {x, y}; }

    [[nodiscard]] static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of operands matters: Right x Up is Forward, while Up x Right is Back.
    [[nodiscard]] static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    [[nodiscard]] static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    [[nodiscard]] static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        float dist = d.Magnitude();
        // Returns the target itself once it is in reach, so repeated calls end exactly on it
        // without overshooting. The zero test matters for a negative step, which moves away from
        // the target and would otherwise divide by zero.
        if (dist <= maxDistanceDelta || dist == 0.0f) {
            return target;
        }
        // From x = 0 to x = 10 with a step of 3, k is 0.3 and the result is x = 3.
        float k = maxDistanceDelta / dist;
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
    }
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sqr = v.SqrMagnitude();
        if (sqr > maxLength * maxLength) {
            // (0, 3, 4) limited to 2.5 gives k = 0.5 and the result (0, 1.5, 2).
            float k = maxLength / std::sqrt(sqr);
            return {v.x * k, v.y * k, v.z * k};
        }
        return v;
    }
    [[nodiscard]] static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = Dot(onNormal, onNormal);
        // A vector with almost no length has no direction to project onto.
        if (sqr < Mathf::Epsilon) {
            return Zero();
        }
        // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto
        // (0, 2, 0) gives k = 6 / 4 = 1.5 and the result (0, 3, 0).
        float k = Dot(v, onNormal) / sqr;
        return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
    }
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        // Removes the part along the normal. With a zero normal that part is zero, and v comes
        // back unchanged.
        Vector3 p = Project(v, planeNormal);
        return {v.x - p.x, v.y - p.y, v.z - p.z};
    }
    /// The unsigned angle in degrees between two directions.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) {
            return 0.0f;
        }
        // Rounding can push the ratio slightly past 1, where acos returns NaN, so it is clamped
        // first. Perpendicular vectors give 0 and so 90 degrees.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Exact comparison per component, with no tolerance for rounding.
    constexpr bool operator==(const Vector3&) const = default;
};

// Allows the scalar on the left, as in 2 * v.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace Engine
