/*
 * Works out how much of a surface shows through fog at a distance, then blends the surface colour
 * towards the fog colour by that share.
 */
#include "engine/render/Fog.h"

#include <cmath>

namespace Engine {

float FogVisibility(const FogSettings& fog, float distance) {
    if (!fog.enabled) {
        return 1.0f;
    }
    distance = std::max(distance, 0.0f);
    switch (fog.mode) {
    case FogMode::Linear:
        if (fog.endDistance <= fog.startDistance) {
            // Handled apart because the division below would be by zero or a negative range.
            return distance < fog.startDistance ? 1.0f : 0.0f;
        }
        // With start 0 and end 300, distance 75 gives 225 / 300 = 0.75.
        return Mathf::Clamp01((fog.endDistance - distance) / (fog.endDistance - fog.startDistance));
    case FogMode::Exponential:
        return Mathf::Clamp01(std::exp(-std::max(fog.density, 0.0f) * distance));
    case FogMode::ExponentialSquared: {
        // Density 0.01 at distance 100 gives k = 1 and a visibility of about 0.37.
        float k = std::max(fog.density, 0.0f) * distance;
        return Mathf::Clamp01(std::exp(-k * k));
    }
    }
    return 1.0f;
}

Color ApplyFog(const FogSettings& fog, Color surface, float distance) {
    float v = FogVisibility(fog, distance);
    if (v >= 1.0f) {
        return surface;
    }
    return {fog.color.r + (surface.r - fog.color.r) * v, fog.color.g + (surface.g - fog.color.g) * v,
            fog.color.b + (surface.b - fog.color.b) * v, surface.a};
}

} // namespace Engine
