/*
 * A pair of ints with component-wise sums and differences and exact equality.
 */
#pragma once

namespace Engine {

/// Two ints: grid cells, sizes and integer ranges.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    // Components may go negative: (1, 2) - (3, 1) is (-2, 1).
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Engine
