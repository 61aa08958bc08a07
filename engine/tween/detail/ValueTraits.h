#pragma once

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cmath>

namespace Engine::detail {

/// The arithmetic a tween needs of the values it animates: interpolation (unclamped, so overshooting
/// eases overshoot), and the change between two values for relative ends and incremental loops.
template <class T>
struct ValueTraits;

template <class T>
struct LinearValueTraits {
    static T Lerp(T a, T b, float t) { return a + (b - a) * t; }
    static T Difference(T from, T to) { return to - from; }
    static T Offset(T value, T change, int times) { return value + change * static_cast<float>(times); }
};

template <>
struct ValueTraits<float> : LinearValueTraits<float> {};
template <>
struct ValueTraits<Vector2> : LinearValueTraits<Vector2> {};
template <>
struct ValueTraits<Vector3> : LinearValueTraits<Vector3> {};

template <>
struct ValueTraits<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Difference(Color from, Color to) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color Offset(Color value, Color change, int times) {
        return value + change * static_cast<float>(times);
    }
};

/// Rotations combine by multiplication: a relative end turns the start further by the given rotation.
template <>
struct ValueTraits<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Difference(Quaternion from, Quaternion to) { return Quaternion::Inverse(from) * to; }
    static Quaternion Offset(Quaternion value, Quaternion change, int times) {
        Quaternion c = change.Normalized();
        float w = Mathf::Clamp(c.w, -1.0f, 1.0f);
        float angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
        Vector3 axis{c.x, c.y, c.z};
        if (axis.SqrMagnitude() < 1e-12f) {
            return value;
        }
        return value * Quaternion::AngleAxis(angle * static_cast<float>(times), axis);
    }
};

} // namespace Engine::detail
