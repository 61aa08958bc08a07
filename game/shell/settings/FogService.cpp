/*
 * Copies one fog record into the engine's render settings, and leaves the current fog as it is
 * when given null.
 */
#include "game/shell/settings/FogService.h"

#include "engine/render/RenderSettings.h"

namespace Core::Visual {

void FogService::SetLightningSettings(const Configs::Visual::FogData* fogData) {
    if (fogData == nullptr) {
        return;
    }
    Engine::RenderSettings::SetFog(fogData->Fog);
    Engine::RenderSettings::SetFogColor(fogData->FogColor.ToColor());
    Engine::RenderSettings::SetFogDensity(fogData->FogDensity);
    // The stored value is cast as it stands, so it must follow the numbering of Engine::FogMode.
    Engine::RenderSettings::SetFogMode(static_cast<Engine::FogMode>(fogData->FogMode));
    Engine::RenderSettings::SetFogStartDistance(fogData->FogStartDistance);
    Engine::RenderSettings::SetFogEndDistance(fogData->FogEndDistance);
}

} // namespace Core::Visual
