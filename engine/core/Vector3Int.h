/*
 * Three ints with component-wise sums and differences and exact equality, the 3D counterpart of
 * Vector2Int.
 */
#pragma once

namespace Engine {

/// Three ints: cells of a 3D grid.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    // Signed result: (0, 1, 2) - (1, 1, 1) is (-1, 0, 1).
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

} // namespace Engine
