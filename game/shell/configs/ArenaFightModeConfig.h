/*
 * Adds the monster spawner's data to the common fight configuration, readable through a const
 * accessor and filled through Fields.
 */
#pragma once

#include "game/gameplay/spawners/ArenaMonstersSpawnerData.h"
#include "game/shell/configs/FightModeConfigBase.h"

namespace Core::Configs::Modes {

/// A fight against waves of arena monsters.
class ArenaFightModeConfig : public FightModeConfigBase {
public:
    [[nodiscard]] const Spawners::ArenaMonstersSpawnerData& MonstersSpawnerData() const {
        return _monstersSpawnerData;
    }

    template <class V>
    void Fields(V& v) {
        // The base fields are visited first; without this call the visitor would miss them.
        FightModeConfigBase::Fields(v);
        v("_monstersSpawnerData", _monstersSpawnerData);
    }

private:
    Spawners::ArenaMonstersSpawnerData _monstersSpawnerData;
};

} // namespace Core::Configs::Modes
