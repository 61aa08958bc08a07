#pragma once

#include "engine/core/Color.h"

namespace Core::Configs::Visual {

/// How thick the fog of a fight scene is. Values follow the engine's fog modes.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// A colour as stored in configuration: four channels in [0, 1].
struct FogColorData {
    float r = 0.5f;
    float g = 0.5f;
    float b = 0.5f;
    float a = 1.0f;

    [[nodiscard]] Engine::Color ToColor() const { return {r, g, b, a}; }

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

/// A fight scene's fog.
struct FogData {
    bool Fog = false;
    FogColorData FogColor;
    Visual::FogMode FogMode = Visual::FogMode::ExponentialSquared;
    float FogDensity = 0.01f;
    // Linear fog mode
    float FogStartDistance = 0.0f;
    float FogEndDistance = 300.0f;

    template <class V>
    void Fields(V& v) {
        v("Fog", Fog);
        v("FogColor", FogColor);
        v("FogMode", FogMode);
        v("FogDensity", FogDensity);
        v("FogStartDistance", FogStartDistance);
        v("FogEndDistance", FogEndDistance);
    }
};

} // namespace Core::Configs::Visual
