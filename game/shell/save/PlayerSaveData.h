#pragma once

#include "game/shell/PlayerMetaStats.h"
#include "game/shell/save/SettingsSaveData.h"

namespace Core::Save {

/// The player record, saved as "Player". A new record holds no stats (all four members absent).
struct PlayerSaveData {
    int Money = 0;
    int RewardTickets = 0;
    /// The level index as reached, not wrapped to the authored levels; 0 for level 1.
    int LevelIndex = 0;
    Meta::PlayerMetaStats PlayerStats;
    /// True while the first level's equipping tutorial is still to be shown.
    bool FirstEnter = false;
    SettingsSaveData Settings;

    template <class V>
    void Fields(V& v) {
        v("Money", Money);
        v("RewardTickets", RewardTickets);
        v("LevelIndex", LevelIndex);
        v("PlayerStats", PlayerStats);
        v("FirstEnter", FirstEnter);
        v("Settings", Settings);
    }
};

} // namespace Core::Save
