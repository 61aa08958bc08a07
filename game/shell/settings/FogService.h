#pragma once

#include "game/shell/settings/IFogService.h"

namespace Core::Visual {

/// Sets the engine's render-settings fog.
class FogService final : public IFogService {
public:
    /// In order: on or off, colour, density, mode, start and end distance.
    void SetLightningSettings(const Configs::Visual::FogData* fogData) override;
};

} // namespace Core::Visual
