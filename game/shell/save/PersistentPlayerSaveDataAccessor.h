#pragma once

#include "game/shell/save/IPersistentSaveDataAccessor.h"
#include "game/shell/save/PlayerSaveData.h"

namespace Core::Meta {
class Wallet;
}
namespace Core::Entities::Player {
class PlayerMetaService;
}

namespace Core::Save {

/// The default player record, built once from the wallet and the meta service as they are when it
/// is made (before any load): starting money, no reward tickets, level index 0, the first tutorial
/// due, the meta service's very stat objects and default settings.
class PersistentPlayerSaveDataAccessor final : public IPersistentSaveDataAccessor<PlayerSaveData> {
public:
    PersistentPlayerSaveDataAccessor(Meta::Wallet& wallet,
                                     const Entities::Player::PlayerMetaService& metaService);

    [[nodiscard]] PlayerSaveData& GetPersistentData() override { return _persistent; }

private:
    PlayerSaveData _persistent;
};

} // namespace Core::Save
