/*
 * Lifts 2-component vectors into 3-component ones by placing x and y and filling the remaining
 * place with a constant or a given value. Each operation is a pair of overloads, since the result
 * type depends on the input: float vectors give float vectors and int vectors give int ones.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

/// 2-component vectors made into 3-component ones: each name lists the result's components in order,
/// X and Y from the input and 0 and 1 as constants.
namespace Tools::Vector2ToVector3 {

constexpr Engine::Vector3 XY0(Engine::Vector2 v) {
    return {v.x, v.y, 0};
}
constexpr Engine::Vector3Int XY0(Engine::Vector2Int v) {
    return {v.x, v.y, 0};
}
constexpr Engine::Vector3 XY1(Engine::Vector2 v) {
    return {v.x, v.y, 1};
}
constexpr Engine::Vector3Int XY1(Engine::Vector2Int v) {
    return {v.x, v.y, 1};
}
// The second input component lands in z: (3, 5) becomes (3, 1, 5).
constexpr Engine::Vector3 X1Y(Engine::Vector2 v) {
    return {v.x, 1, v.y};
}
constexpr Engine::Vector3Int X1Y(Engine::Vector2Int v) {
    return {v.x, 1, v.y};
}
constexpr Engine::Vector3 X0Y(Engine::Vector2 v) {
    return {v.x, 0, v.y};
}
constexpr Engine::Vector3Int X0Y(Engine::Vector2Int v) {
    return {v.x, 0, v.y};
}
// From here on the two inputs trade places: (3, 5) becomes (5, 3, 0).
constexpr Engine::Vector3 YX0(Engine::Vector2 v) {
    return {v.y, v.x, 0};
}
constexpr Engine::Vector3Int YX0(Engine::Vector2Int v) {
    return {v.y, v.x, 0};
}
constexpr Engine::Vector3 YX1(Engine::Vector2 v) {
    return {v.y, v.x, 1};
}
constexpr Engine::Vector3Int YX1(Engine::Vector2Int v) {
    return {v.y, v.x, 1};
}
constexpr Engine::Vector3 Y1X(Engine::Vector2 v) {
    return {v.y, 1, v.x};
}
constexpr Engine::Vector3Int Y1X(Engine::Vector2Int v) {
    return {v.y, 1, v.x};
}
// Swaps the inputs and puts the constant between them: (3, 5) becomes (5, 0, 3).
constexpr Engine::Vector3 Y0X(Engine::Vector2 v) {
    return {v.y, 0, v.x};
}
constexpr Engine::Vector3Int Y0X(Engine::Vector2Int v) {
    return {v.y, 0, v.x};
}
/// (x, y, value).
constexpr Engine::Vector3 Append(Engine::Vector2 v, float value) {
    return {v.x, v.y, value};
}
// The added component is an int too, so no rounding takes place: (3, 5) with 7 gives (3, 5, 7).
constexpr Engine::Vector3Int Append(Engine::Vector2Int v, int value) {
    return {v.x, v.y, value};
}
} // namespace Tools::Vector2ToVector3
