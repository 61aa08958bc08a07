#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Fog.h"

namespace Engine {

/// Scene-wide look: the fog and the one directional light. Settings stay as set until changed
/// (a scene load does not reset them).
class RenderSettings {
public:
    [[nodiscard]] static bool Fog();
    static void SetFog(bool enabled);
    [[nodiscard]] static Color FogColor();
    static void SetFogColor(Color color);
    [[nodiscard]] static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    [[nodiscard]] static float FogDensity();
    static void SetFogDensity(float density);
    [[nodiscard]] static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    [[nodiscard]] static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    /// All the fog values at once.
    [[nodiscard]] static const FogSettings& GetFogSettings();

    /// The direction the light travels (towards the ground), normalised; a zero vector is ignored.
    [[nodiscard]] static Vector3 LightDirection();
    static void SetLightDirection(Vector3 direction);
    /// Brightness added to faces turned towards the light, scaled by how squarely they face it.
    [[nodiscard]] static float LightIntensity();
    static void SetLightIntensity(float intensity);
    /// Brightness every lit face has, facing the light or not.
    [[nodiscard]] static float AmbientIntensity();
    static void SetAmbientIntensity(float intensity);

    /// Back to the start-up values (tests).
    static void Reset();
};

} // namespace Engine
