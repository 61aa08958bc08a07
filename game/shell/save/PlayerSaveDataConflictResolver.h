#pragma once

#include "game/shell/save/IPersistentSaveDataAccessor.h"
#include "game/shell/save/PlayerSaveData.h"

namespace Core::Save {

/// Repairs a loaded player record: money and reward tickets below 0 are raised to 0, absent stats
/// come from the default record, and every upgradable
/// stat's value is recomputed from the default record's start value plus the levels bought, by the
/// level table stored with the stat. So the running build's start values always win.
class PlayerSaveDataConflictResolver final : public ISaveDataConflictResolver<PlayerSaveData> {
public:
    [[nodiscard]] PlayerSaveData& Resolve(PlayerSaveData& persistent, PlayerSaveData& loaded) override;
};

} // namespace Core::Save
