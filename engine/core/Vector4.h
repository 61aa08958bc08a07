/*
 * Four floats with component-wise arithmetic and conversions from and to Vector3.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

/// Four floats: per-particle custom data, packed shader parameters.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Not explicit, so a Vector3 converts by itself and gets w = 0; pass w when another value is
    // needed.
    constexpr Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6).
    [[nodiscard]] constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

} // namespace Engine
