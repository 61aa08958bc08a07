/*
 * Builds 2-component vectors by picking two components of a 3-component vector in the order the
 * function name spells, with a float and an integer overload for each ordered pair of different
 * components. Nothing is scaled, rounded or stored, and the component left out is lost.
 */
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

/// Two named components of a 3-component vector, in order.
namespace Tools::Vector3ToVector2 {

constexpr Engine::Vector2 XY(Engine::Vector3 v) {
    return {v.x, v.y};
}
constexpr Engine::Vector2Int XY(Engine::Vector3Int v) {
    return {v.x, v.y};
}
constexpr Engine::Vector2 XZ(Engine::Vector3 v) {
    return {v.x, v.z};
}
constexpr Engine::Vector2Int XZ(Engine::Vector3Int v) {
    return {v.x, v.z};
}
// The name's order is the output order: (1, 2, 3) gives (2, 1) here, while XY gives (1, 2).
constexpr Engine::Vector2 YX(Engine::Vector3 v) {
    return {v.y, v.x};
}
constexpr Engine::Vector2Int YX(Engine::Vector3Int v) {
    return {v.y, v.x};
}
constexpr Engine::Vector2 YZ(Engine::Vector3 v) {
    return {v.y, v.z};
}
constexpr Engine::Vector2Int YZ(Engine::Vector3Int v) {
    return {v.y, v.z};
}
constexpr Engine::Vector2 ZX(Engine::Vector3 v) {
    return {v.z, v.x};
}
constexpr Engine::Vector2Int ZX(Engine::Vector3Int v) {
    return {v.z, v.x};
}
constexpr Engine::Vector2 ZY(Engine::Vector3 v) {
    return {v.z, v.y};
}
constexpr Engine::Vector2Int ZY(Engine::Vector3Int v) {
    return {v.z, v.y};
}
} // namespace Tools::Vector3ToVector2
