#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <cstddef>
#include <vector>

/// Per-component arithmetic, grid indexing and random draws on the engine's vectors.
namespace Tools::VectorExtensions {

/// a + (b - a) * t per component, each component of t clamped to [0, 1].
[[nodiscard]] Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 t);
[[nodiscard]] Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 t);
[[nodiscard]] Engine::Vector4 Lerp(Engine::Vector4 a, Engine::Vector4 b, Engine::Vector4 t);
/// The same without clamping t.
[[nodiscard]] Engine::Vector2 LerpUnclamped(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 t);
[[nodiscard]] Engine::Vector3 LerpUnclamped(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 t);
[[nodiscard]] Engine::Vector4 LerpUnclamped(Engine::Vector4 a, Engine::Vector4 b, Engine::Vector4 t);

/// Per-component product and quotient.
[[nodiscard]] Engine::Vector2 Multiply(Engine::Vector2 a, Engine::Vector2 b);
[[nodiscard]] Engine::Vector3 Multiply(Engine::Vector3 a, Engine::Vector3 b);
[[nodiscard]] Engine::Vector4 Multiply(Engine::Vector4 a, Engine::Vector4 b);
[[nodiscard]] Engine::Vector2 Divide(Engine::Vector2 a, Engine::Vector2 b);
[[nodiscard]] Engine::Vector3 Divide(Engine::Vector3 a, Engine::Vector3 b);
[[nodiscard]] Engine::Vector4 Divide(Engine::Vector4 a, Engine::Vector4 b);

/// (a.x mod b, a.y mod b), each remainder with the sign of its dividend. Throws
/// std::invalid_argument for b = 0.
[[nodiscard]] Engine::Vector2Int Modulo(Engine::Vector2Int a, int b);

/// Per component: a when source < a, else b when source > b, else source.
[[nodiscard]] Engine::Vector2 Clamp(Engine::Vector2 source, Engine::Vector2 a, Engine::Vector2 b);
[[nodiscard]] Engine::Vector3 Clamp(Engine::Vector3 source, Engine::Vector3 a, Engine::Vector3 b);
[[nodiscard]] Engine::Vector4 Clamp(Engine::Vector4 source, Engine::Vector4 a, Engine::Vector4 b);

/// The row-major index of a cell: x + y * gridSize.x.
[[nodiscard]] int PositionToIndex(Engine::Vector2Int gridSize, Engine::Vector2Int pos);
[[nodiscard]] int PositionToIndex(Engine::Vector2Int gridSize, int x, int y);
/// The cell of a row-major index: (index mod gridSize.x, index div gridSize.x). Throws
/// std::invalid_argument for a grid without columns.
[[nodiscard]] Engine::Vector2Int IndexToPosition(Engine::Vector2Int gridSize, int index);

/// A float drawn uniformly from [v.x, v.y], both ends included.
[[nodiscard]] float GetRandom(Engine::Vector2 v);
/// An int drawn uniformly from [v.x, v.y), or [v.x, v.y] when `inclusive`.
[[nodiscard]] int GetRandom(Engine::Vector2Int v, bool inclusive = false);

/// (rows, columns) of a two-dimensional array.
template <class T, std::size_t Rows, std::size_t Columns>
[[nodiscard]] constexpr Engine::Vector2Int GetSize(const T (&)[Rows][Columns]) {
    return {static_cast<int>(Rows), static_cast<int>(Columns)};
}
/// (rows, columns of the first row) of a rectangular grid of rows.
template <class T>
[[nodiscard]] Engine::Vector2Int GetSize(const std::vector<std::vector<T>>& grid) {
    return {static_cast<int>(grid.size()), grid.empty() ? 0 : static_cast<int>(grid.front().size())};
}

/// The direction of v scaled to `radius` (zero for a vector of length 1e-5 or less), its y limited
/// to a height between -|y| and |y| that `sliceOffset` (0 to 1) picks.
[[nodiscard]] Engine::Vector2 ClampVerticalInsideSlicedCircle(Engine::Vector2 v, float sliceOffset,
                                                              float radius);
/// The same with the roles of x and y exchanged.
[[nodiscard]] Engine::Vector2 ClampHorizontalInsideSlicedCircle(Engine::Vector2 v, float sliceOffset,
                                                                float radius);

} // namespace Tools::VectorExtensions
