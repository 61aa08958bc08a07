/*
 * Builds a new vector by picking, repeating or replacing the components of another one, at compile
 * time if the input is a constant. The input is taken by value and stays as it was, and the result
 * has the same type as the input, so an int vector never turns into a float one. Two concepts
 * split the functions by the number of components, and no function here changes that number.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

#include <concepts>

/// Component reorderings of vectors: each name lists the components of the result in order, X, Y
/// and Z from the input and 0 and 1 as constants. For 3-component vectors (float or int) every
/// three-letter combination of X, Y and Z, and XY1, XZ1, XY0, XZ0, X1Y, X1Z, X0Y, X0Z; for 2-component
/// vectors XY, X1, X0, YX, Y1, Y0.
namespace Tools::Swizzle {

// The match is exact: a type that merely converts to one of these vectors is refused, so the
// result type is never a surprise.
template <class V>
concept ThreeComponents = std::same_as<V, Engine::Vector3> || std::same_as<V, Engine::Vector3Int>;
template <class V>
concept TwoComponents = std::same_as<V, Engine::Vector2> || std::same_as<V, Engine::Vector2Int>;

// Repeats one component: (1, 2, 3) becomes (1, 1, 1).
template <ThreeComponents V>
constexpr V XXX(V v) {
    return {v.x, v.x, v.x};
}
template <ThreeComponents V>
constexpr V XXY(V v) {
    return {v.x, v.x, v.y};
}
template <ThreeComponents V>
constexpr V XXZ(V v) {
    return {v.x, v.x, v.z};
}
template <ThreeComponents V>
constexpr V XYX(V v) {
    return {v.x, v.y, v.x};
}
template <ThreeComponents V>
constexpr V XYY(V v) {
    return {v.x, v.y, v.y};
}
// The identity, which completes the set of combinations: (1, 2, 3) stays (1, 2, 3).
template <ThreeComponents V>
constexpr V XYZ(V v) {
    return {v.x, v.y, v.z};
}
template <ThreeComponents V>
constexpr V XZX(V v) {
    return {v.x, v.z, v.x};
}
// Swaps the last two components, so applying it twice restores the input: (1, 2, 3) becomes (1, 3,
// 2) and then (1, 2, 3) again.
template <ThreeComponents V>
constexpr V XZY(V v) {
    return {v.x, v.z, v.y};
}
template <ThreeComponents V>
constexpr V XZZ(V v) {
    return {v.x, v.z, v.z};
}
template <ThreeComponents V>
constexpr V YXX(V v) {
    return {v.y, v.x, v.x};
}
template <ThreeComponents V>
constexpr V YXY(V v) {
    return {v.y, v.x, v.y};
}
template <ThreeComponents V>
constexpr V YXZ(V v) {
    return {v.y, v.x, v.z};
}
template <ThreeComponents V>
constexpr V YYX(V v) {
    return {v.y, v.y, v.x};
}
template <ThreeComponents V>
constexpr V YYY(V v) {
    return {v.y, v.y, v.y};
}
template <ThreeComponents V>
constexpr V YYZ(V v) {
    return {v.y, v.y, v.z};
}
// Rotates the components one place to the left: (1, 2, 3) becomes (2, 3, 1). ZXY undoes it.
template <ThreeComponents V>
constexpr V YZX(V v) {
    return {v.y, v.z, v.x};
}
template <ThreeComponents V>
constexpr V YZY(V v) {
    return {v.y, v.z, v.y};
}
template <ThreeComponents V>
constexpr V YZZ(V v) {
    return {v.y, v.z, v.z};
}
template <ThreeComponents V>
constexpr V ZXX(V v) {
    return {v.z, v.x, v.x};
}
// Rotates the other way: (1, 2, 3) becomes (3, 1, 2).
template <ThreeComponents V>
constexpr V ZXY(V v) {
    return {v.z, v.x, v.y};
}
template <ThreeComponents V>
constexpr V ZXZ(V v) {
    return {v.z, v.x, v.z};
}
// Reverses the order and is its own inverse.
template <ThreeComponents V>
constexpr V ZYX(V v) {
    return {v.z, v.y, v.x};
}
template <ThreeComponents V>
constexpr V ZYY(V v) {
    return {v.z, v.y, v.y};
}
template <ThreeComponents V>
constexpr V ZYZ(V v) {
    return {v.z, v.y, v.z};
}
template <ThreeComponents V>
constexpr V ZZX(V v) {
    return {v.z, v.z, v.x};
}
template <ThreeComponents V>
constexpr V ZZY(V v) {
    return {v.z, v.z, v.y};
}
template <ThreeComponents V>
constexpr V ZZZ(V v) {
    return {v.z, v.z, v.z};
}
// From here on a constant takes one place and an input component is lost. The literal 1 or 0 fits
// both float and int members without a narrowing error, so one template serves both types.
template <ThreeComponents V>
constexpr V XY1(V v) {
    return {v.x, v.y, 1};
}
template <ThreeComponents V>
constexpr V XZ1(V v) {
    return {v.x, v.z, 1};
}
template <ThreeComponents V>
constexpr V XY0(V v) {
    return {v.x, v.y, 0};
}
template <ThreeComponents V>
constexpr V XZ0(V v) {
    return {v.x, v.z, 0};
}
// The constant sits in the middle and y moves to the last place: (5, 6, 7) becomes (5, 1, 6), and
// z is dropped.
template <ThreeComponents V>
constexpr V X1Y(V v) {
    return {v.x, 1, v.y};
}
template <ThreeComponents V>
constexpr V X1Z(V v) {
    return {v.x, 1, v.z};
}
template <ThreeComponents V>
constexpr V X0Y(V v) {
    return {v.x, 0, v.y};
}
// Keeps x and z where they are and clears y: (5, 6, 7) becomes (5, 0, 7).
template <ThreeComponents V>
constexpr V X0Z(V v) {
    return {v.x, 0, v.z};
}
template <TwoComponents V>
constexpr V XY(V v) {
    return {v.x, v.y};
}
template <TwoComponents V>
constexpr V X1(V v) {
    return {v.x, 1};
}
template <TwoComponents V>
constexpr V X0(V v) {
    return {v.x, 0};
}
// Swaps the two components: (5, 6) becomes (6, 5).
template <TwoComponents V>
constexpr V YX(V v) {
    return {v.y, v.x};
}
template <TwoComponents V>
constexpr V Y1(V v) {
    return {v.y, 1};
}
// Moves y to the first place and drops x: (5, 6) becomes (6, 0).
template <TwoComponents V>
constexpr V Y0(V v) {
    return {v.y, 0};
}
} // namespace Tools::Swizzle
