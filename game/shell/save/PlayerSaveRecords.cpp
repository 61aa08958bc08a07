/*
 * Builds the default player record and repairs loaded ones against it. The constructor takes its
 * values from the wallet and the meta service, and Resolve edits the loaded record in place and
 * returns that same object.
 */
#include "game/gameplay/entities/UpgradableStat.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/Wallet.h"
#include "game/shell/save/PersistentPlayerSaveDataAccessor.h"
#include "game/shell/save/PlayerSaveDataConflictResolver.h"

#include <algorithm>
#include <memory>

namespace Core::Save {

PersistentPlayerSaveDataAccessor::PersistentPlayerSaveDataAccessor(
    Meta::Wallet& wallet, const Entities::Player::PlayerMetaService& metaService) {
    _persistent.LevelIndex = 0;
    _persistent.FirstEnter = true;
    _persistent.Money = wallet.Money().Value();
    _persistent.RewardTickets = 0;
    _persistent.PlayerStats = metaService.Stats();
    _persistent.Settings = SettingsSaveData{};
}

PlayerSaveData& PlayerSaveDataConflictResolver::Resolve(PlayerSaveData& persistent, PlayerSaveData& loaded) {
    // Counts read from a file never go below 0.
    loaded.Money = std::max(loaded.Money, 0);
    loaded.RewardTickets = std::max(loaded.RewardTickets, 0);
    Meta::PlayerMetaStats& stats = loaded.PlayerStats;
    const Meta::PlayerMetaStats& defaults = persistent.PlayerStats;
    // A filled-in stat is the default record's own object, not a copy, so a change made through
    // one record shows in the other.
    if (!stats.ManualStats) {
        stats.ManualStats = defaults.ManualStats;
    }
    if (!stats.MovementSpeed) {
        stats.MovementSpeed = defaults.MovementSpeed;
    }
    if (!stats.TimerSeconds) {
        stats.TimerSeconds = defaults.TimerSeconds;
    }
    if (!stats.MoneyEarning) {
        stats.MoneyEarning = defaults.MoneyEarning;
    }
    // Both lists are taken after the gaps are filled, since the loop pairs stats by position and
    // stops at the shorter list.
    const auto loadedStats = stats.AllStats();
    const auto defaultStats = defaults.AllStats();
    for (size_t i = 0; i < loadedStats.size() && i < defaultStats.size(); ++i) {
        auto stat = std::dynamic_pointer_cast<Entities::UpgradableStat>(loadedStats[i]);
        auto byDefault = std::dynamic_pointer_cast<Entities::UpgradableStat>(defaultStats[i]);
        if (stat && byDefault) {
            // When both arguments are the same record, as on a load without a file, each stat is
            // recomputed from its own start value.
            stat->SetRawValue(stat->CalculateRawValueFromStartValue(byDefault->StartRawValue()));
        }
    }
    return loaded;
}

} // namespace Core::Save
