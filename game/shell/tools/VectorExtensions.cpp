/*
 * Applies scalar operations to vectors one component at a time, converts between grid cells and
 * flat indices, and draws random numbers from a range held in a vector. The functions keep no
 * state of their own; the anonymous namespace holds the two scalar rules, clamping and remainder,
 * that the vector overloads share. The integer functions reject a zero divisor by throwing, while
 * the float divisions run unchecked. The sliced-circle functions first project a vector onto a
 * circle and then cap one coordinate.
 */
#include "game/shell/tools/VectorExtensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Tools::VectorExtensions {

namespace {

// The lower bound is tested first, which decides the result when the bounds are reversed: with a =
// 10 and b = 0, a source of 5 gives 10 and a source of 20 gives 0. A NaN source fails both tests
// and comes back unchanged.
float ClampComponent(float source, float a, float b) {
    return source < a ? a : (source > b ? b : source);
}

// Callers must rule out b = 0 first. The sign follows a: -7 and 3 give -1, not 2.
int Remainder(int a, int b) {
    // The most negative int divided by -1 overflows; its remainder is 0.
    return b == -1 ? 0 : a % b;
}

} // namespace

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector4;

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {Engine::Mathf::Lerp(a.x, b.x, t.x), Engine::Mathf::Lerp(a.y, b.y, t.y)};
}
Vector3 Lerp(Vector3 a, Vector3 b, Vector3 t) {
    return {Engine::Mathf::Lerp(a.x, b.x, t.x), Engine::Mathf::Lerp(a.y, b.y, t.y),
            Engine::Mathf::Lerp(a.z, b.z, t.z)};
}
Vector4 Lerp(Vector4 a, Vector4 b, Vector4 t) {
    return {Engine::Mathf::Lerp(a.x, b.x, t.x), Engine::Mathf::Lerp(a.y, b.y, t.y),
            Engine::Mathf::Lerp(a.z, b.z, t.z), Engine::Mathf::Lerp(a.w, b.w, t.w)};
}

Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) {
    using Engine::Mathf::LerpUnclamped;
    return {LerpUnclamped(a.x, b.x, t.x), LerpUnclamped(a.y, b.y, t.y)};
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, Vector3 t) {
    using Engine::Mathf::LerpUnclamped;
    return {LerpUnclamped(a.x, b.x, t.x), LerpUnclamped(a.y, b.y, t.y), LerpUnclamped(a.z, b.z, t.z)};
}
Vector4 LerpUnclamped(Vector4 a, Vector4 b, Vector4 t) {
    using Engine::Mathf::LerpUnclamped;
    return {LerpUnclamped(a.x, b.x, t.x), LerpUnclamped(a.y, b.y, t.y), LerpUnclamped(a.z, b.z, t.z),
            LerpUnclamped(a.w, b.w, t.w)};
}

Vector2 Multiply(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector3 Multiply(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
Vector4 Multiply(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// A zero component in b does not throw: floating-point division yields an infinity, or NaN for 0 /
// 0.
Vector2 Divide(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
Vector3 Divide(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
Vector4 Divide(Vector4 a, Vector4 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}

Vector2Int Modulo(Vector2Int a, int b) {
    if (b == 0) {
        throw std::invalid_argument("Modulo by 0");
    }
    return {Remainder(a.x, b), Remainder(a.y, b)};
}

Vector2 Clamp(Vector2 source, Vector2 a, Vector2 b) {
    return {ClampComponent(source.x, a.x, b.x), ClampComponent(source.y, a.y, b.y)};
}
Vector3 Clamp(Vector3 source, Vector3 a, Vector3 b) {
    return {ClampComponent(source.x, a.x, b.x), ClampComponent(source.y, a.y, b.y),
            ClampComponent(source.z, a.z, b.z)};
}
Vector4 Clamp(Vector4 source, Vector4 a, Vector4 b) {
    return {ClampComponent(source.x, a.x, b.x), ClampComponent(source.y, a.y, b.y),
            ClampComponent(source.z, a.z, b.z), ClampComponent(source.w, a.w, b.w)};
}

int PositionToIndex(Vector2Int gridSize, Vector2Int pos) {
    return PositionToIndex(gridSize, pos.x, pos.y);
}
// With 5 columns, cell (3, 2) becomes 3 + 2 * 5 = 13. Coordinates are not checked against the
// grid, so (5, 0) gives 5, the same index as (0, 1).
int PositionToIndex(Vector2Int gridSize, int x, int y) {
    return x + y * gridSize.x;
}
// Inverse of PositionToIndex for cells inside the grid: with 5 columns, 13 gives (3, 2). Division
// and remainder both round towards zero, so index -1 gives (-1, 0) rather than a cell in row -1.
Vector2Int IndexToPosition(Vector2Int gridSize, int index) {
    if (gridSize.x == 0) {
        throw std::invalid_argument("IndexToPosition on a grid without columns");
    }
    // In 64 bits, so the most negative index over -1 columns cannot overflow.
    const int64_t row = static_cast<int64_t>(index) / gridSize.x;
    // The clamp changes the row in one case only, the most negative index over -1 columns, whose
    // quotient is one above the largest int.
    return {Remainder(index, gridSize.x), static_cast<int>(std::clamp<int64_t>(row, INT32_MIN, INT32_MAX))};
}

float GetRandom(Vector2 v) {
    return Engine::Random::Range(v.x, v.y);
}
int GetRandom(Vector2Int v, bool inclusive) {
    // The end of the draw is exclusive, so including v.y means raising it by one: (1, 3) then
    // draws 1, 2 or 3. The addition saturates so that the largest int does not wrap round.
    return Engine::Random::Range(v.x, inclusive ? Engine::Mathf::SaturatingAdd(v.y, 1) : v.y);
}

Vector2 ClampVerticalInsideSlicedCircle(Vector2 v, float sliceOffset, float radius) {
    const Vector2 n = v.Normalized();
    const float x = n.x * radius;
    const float y = n.y * radius;
    // Maps the offset to a height: 0 gives -|y|, 0.5 gives 0 and 1 gives |y|. For v = (3, 4),
    // radius 5 and offset 0.25 this is 0.25 * 2 * 4 - 4 = -2, so the result is (3, -2). A negative
    // y is never above this limit and stays as it is.
    const float s = Engine::Mathf::Clamp01(sliceOffset) * 2.0f * std::fabs(y) - std::fabs(y);
    return {x, std::min(y, s)};
}

Vector2 ClampHorizontalInsideSlicedCircle(Vector2 v, float sliceOffset, float radius) {
    const Vector2 n = v.Normalized();
    const float x = n.x * radius;
    const float y = n.y * radius;
    // The limit is built from |x| here: (3, 4) with radius 5 and offset 0.5 gives a limit of 0, so
    // the result is (0, 4).
    const float s = Engine::Mathf::Clamp01(sliceOffset) * 2.0f * std::fabs(x) - std::fabs(x);
    return {std::min(x, s), y};
}

} // namespace Tools::VectorExtensions
