#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

/// An axis-aligned box: its centre and half its size on each axis.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 Min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 Max() const { return center + extents; }
    /// The radius of the sphere around the centre that holds the whole box.
    [[nodiscard]] float Radius() const { return extents.Magnitude(); }

    /// Grows the box to hold `point`.
    void Encapsulate(Vector3 point) {
        Vector3 lo = Min();
        Vector3 hi = Max();
        lo = {std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)};
        hi = {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)};
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    [[nodiscard]] constexpr bool Contains(Vector3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }

    constexpr bool operator==(const Bounds&) const = default;
};

} // namespace Engine
