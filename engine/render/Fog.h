#pragma once

#include "engine/core/Color.h"

namespace Engine {

/// How fog thickens with distance.
enum class FogMode {
    Linear = 1,            ///< none before the start distance, full at the end distance
    Exponential = 2,       ///< visibility exp(-density * d)
    ExponentialSquared = 3 ///< visibility exp(-(density * d)^2)
};

struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::ExponentialSquared;
    float density = 0.01f;
    float startDistance = 0.0f;
    float endDistance = 300.0f;
};

/// How much of a surface `distance` away is still seen through the fog: 1 clear, 0 all fog.
/// With fog off it is 1. A linear fog whose end is not beyond its start is a wall at the start.
[[nodiscard]] float FogVisibility(const FogSettings& fog, float distance);

/// The surface colour seen through the fog at `distance`; the alpha is kept.
[[nodiscard]] Color ApplyFog(const FogSettings& fog, Color surface, float distance);

} // namespace Engine
