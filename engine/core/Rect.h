/*
 * Stores a rectangle as a corner and a size and derives its edges, centre, hit tests and
 * intersection from them. Sizes are expected to be non-negative, since nothing here reorders the
 * edges.
 */
#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

/// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    [[nodiscard]] static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        // Swapped bounds give a negative size, and such a rectangle contains no point.
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    [[nodiscard]] constexpr float XMin() const { return x; }
    [[nodiscard]] constexpr float YMin() const { return y; }
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vector2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// True when the point lies inside, edges included.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that only share an edge do not overlap,
        // although Contains accepts points on that edge.
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    /// The overlap of two rectangles; empty (zero size) when they do not overlap.
    [[nodiscard]] static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x);
        float y0 = std::max(a.y, b.y);
        float x1 = std::min(a.XMax(), b.XMax());
        float y1 = std::min(a.YMax(), b.YMax());
        // For (0, 0, 4, 4) and (2, 1, 4, 4) the corners are (2, 1) and (4, 4), giving size 2 by 3.
        // Touching edges count as empty.
        return x1 > x0 && y1 > y0 ? MinMax(x0, y0, x1, y1) : Rect{x0, y0, 0, 0};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
