#pragma once

#include "game/shell/save/PlayerSaveData.h"
#include "game/shell/save/SaveLoadServiceBase.h"

namespace Core::Save {

/// The save service of the player record, file "Player".
class PlayerSaveLoadService final : public SaveLoadServiceBase<PlayerSaveData> {
public:
    using SaveLoadServiceBase::SaveLoadServiceBase;

    [[nodiscard]] std::string SaveKey() const override { return "Player"; }
    [[nodiscard]] PlayerSaveData CreateEmptySavedData() const override { return {}; }
};

} // namespace Core::Save
