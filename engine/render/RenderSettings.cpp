/*
 * Holds the fog and light settings shared by the whole program. Every accessor goes through one
 * static Settings object, so a change shows in the next read, and the setters keep the light
 * direction normalised and both intensities from going negative.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {
struct Settings {
    FogSettings fog;
    Vector3 lightDirection = Vector3{0.35f, -1.0f, 0.55f}.Normalized();
    float lightIntensity = 0.55f;
    float ambientIntensity = 0.5f;
};
// Built on first call, so code running during static initialisation can already use the settings.
Settings& State() {
    static Settings settings;
    return settings;
}
} // namespace

bool RenderSettings::Fog() {
    return State().fog.enabled;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog.enabled = enabled;
}
Color RenderSettings::FogColor() {
    return State().fog.color;
}
void RenderSettings::SetFogColor(Color color) {
    State().fog.color = color;
}
FogMode RenderSettings::GetFogMode() {
    return State().fog.mode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    State().fog.mode = mode;
}
float RenderSettings::FogDensity() {
    return State().fog.density;
}
void RenderSettings::SetFogDensity(float density) {
    State().fog.density = density;
}
float RenderSettings::FogStartDistance() {
    return State().fog.startDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    State().fog.startDistance = distance;
}
float RenderSettings::FogEndDistance() {
    return State().fog.endDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    State().fog.endDistance = distance;
}
// Refers to the live settings, so later setter calls show through it; copy it to keep a snapshot.
const FogSettings& RenderSettings::GetFogSettings() {
    return State().fog;
}

Vector3 RenderSettings::LightDirection() {
    return State().lightDirection;
}
void RenderSettings::SetLightDirection(Vector3 direction) {
    Vector3 n = direction.Normalized();
    // A direction without length is ignored and the previous one stays. (0, -2, 0) is stored as
    // (0, -1, 0).
    if (n != Vector3::Zero()) {
        State().lightDirection = n;
    }
}
float RenderSettings::LightIntensity() {
    return State().lightIntensity;
}
void RenderSettings::SetLightIntensity(float intensity) {
    State().lightIntensity = std::max(intensity, 0.0f);
}
float RenderSettings::AmbientIntensity() {
    return State().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    State().ambientIntensity = std::max(intensity, 0.0f);
}

// Assigns in place, so references from GetFogSettings stay valid and see the defaults.
void RenderSettings::Reset() {
    State() = Settings{};
}

} // namespace Engine
