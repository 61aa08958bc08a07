#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace Engine {

/// The engine's random generator: one seedable sequence for the whole game.
/// Float ranges include both ends; integer ranges exclude the upper end.
class Random {
public:
    static void InitState(uint64_t seed);
    /// A float in [min, max], both ends included.
    [[nodiscard]] static float Range(float min, float max);
    /// An int in [min, max); `min` when the range is empty.
    [[nodiscard]] static int Range(int min, int max);
    /// A float in [0, 1], both ends included.
    [[nodiscard]] static float Value();
    [[nodiscard]] static Vector2 InsideUnitCircle();
    [[nodiscard]] static Vector3 InsideUnitSphere();
    [[nodiscard]] static Vector3 OnUnitSphere();
    /// The raw next 32 bits.
    [[nodiscard]] static uint32_t NextUInt();
};

} // namespace Engine
