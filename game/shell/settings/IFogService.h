#pragma once

#include "game/shell/configs/FogData.h"

namespace Core::Visual {

/// Applies a fight scene's fog to the engine's render settings.
class IFogService {
public:
    virtual ~IFogService() = default;
    /// Nothing happens for no fog data.
    virtual void SetLightningSettings(const Configs::Visual::FogData* fogData) = 0;
};

} // namespace Core::Visual
