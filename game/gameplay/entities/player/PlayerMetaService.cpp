/*
 * Holds the hero's lasting stats and sells their levels for money from the wallet. An upgrade
 * finds the stat by its runtime type, takes the payment and raises the level only if the payment
 * went through; an ad reward raises it without paying. A clone without levels, made at
 * construction, is the starting point of a reset, and saving and loading copy the stats record as
 * a whole.
 */
#include "game/gameplay/entities/player/PlayerMetaService.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "game/shell/configs/AllStatsLevelsConfig.h"

#include <typeinfo>

namespace Core::Entities::Player {

namespace {

template <class TStat>
std::shared_ptr<TStat> CloneWithoutLevels(const std::shared_ptr<TStat>& stat) {
    // Built from the raw value alone, so the source's levels do not come along; a null stat stays
    // null.
    return stat ? std::make_shared<TStat>(stat->RawValue()) : nullptr;
}

/// The table of `config`, with no level bought; a reset without a table keeps the stat's own.
template <class TStat, class TConfig>
void GiveTable(const std::shared_ptr<TStat>& stat, const Engine::AssetRef<TConfig>& config) {
    if (!stat) {
        return;
    }
    if (config) {
        stat->SetLevelsData(config->LevelsData);
    } else {
        stat->Reset();
    }
}

} // namespace

// The defaults are cloned from the member _stats, as the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so _stats must stay declared before
// _defaultStats.
PlayerMetaService::PlayerMetaService(Meta::PlayerMetaStats stats, std::shared_ptr<Meta::Wallet> wallet,
                                     float additionalAdsTimeSeconds, Configs::PlayerContext playerContext)
    : _playerContext(std::move(playerContext)), _stats(std::move(stats)),
      _additionalAdsTimeSeconds(additionalAdsTimeSeconds), _defaultStats(CloneStatsWithoutLevels(_stats)),
      _wallet(std::move(wallet)) {}

Meta::PlayerMetaStats PlayerMetaService::CloneStatsWithoutLevels(const Meta::PlayerMetaStats& stats) {
    Meta::PlayerMetaStats clone;
    if (stats.ManualStats) {
        clone.ManualStats = std::make_shared<ManualStats>(*stats.ManualStats);
    }
    clone.MovementSpeed = CloneWithoutLevels(stats.MovementSpeed);
    clone.TimerSeconds = CloneWithoutLevels(stats.TimerSeconds);
    clone.MoneyEarning = CloneWithoutLevels(stats.MoneyEarning);
    return clone;
}

std::shared_ptr<UpgradableStat> PlayerMetaService::GetStat(std::type_index statType) const {
    for (const auto& stat : _stats.AllStats()) {
        if (!stat) {
            continue;
        }
        const auto& value = *stat;
        // Dereferencing gives the object's real type, and the match is exact: a class derived from
        // the requested one is not found.
        if (std::type_index(typeid(value)) == statType) {
            return std::dynamic_pointer_cast<UpgradableStat>(stat);
        }
    }
    return nullptr;
}

bool PlayerMetaService::TryUpgradeStat(UpgradableStat& stat) {
    // The price is that of the level being bought: at index 2, the one stored for level 3.
    const int price = stat.GetLevel(stat.CurrentLevelIndex() + 1).Price;
    // Payment comes first, so a refusal leaves the level as it was.
    if (!_wallet->TrySubMoney(price)) {
        return false;
    }
    stat.UpgradeLevel();
    return true;
}

bool PlayerMetaService::TryUpgradeStat(std::type_index statType) {
    const std::shared_ptr<UpgradableStat> stat = GetStat(statType);
    return stat != nullptr && TryUpgradeStat(*stat);
}

void PlayerMetaService::UpgradeStatForAdReward(std::type_index statType) {
    if (const std::shared_ptr<UpgradableStat> stat = GetStat(statType)) {
        stat->UpgradeLevel();
    }
}

bool PlayerMetaService::TryUpgradeStats(const std::vector<std::type_index>& statsTypes) {
    std::vector<std::shared_ptr<UpgradableStat>> stats;
    int total = 0;
    for (const std::type_index& type : statsTypes) {
        std::shared_ptr<UpgradableStat> stat = GetStat(type);
        if (!stat) {
            Engine::Debug::LogError("Upgrade stat error");
            return false;
        }
        // A plain sum could wrap to a small or negative total and pass the wallet check below.
        total = Engine::Mathf::SaturatingAdd(total, stat->NextLevel().Price);
        stats.push_back(std::move(stat));
    }
    // The total is checked before the first purchase: with 200 in the wallet, prices of 100 and
    // 150 buy neither level.
    if (_wallet->Money().Value() < total) {
        return false;
    }
    for (const auto& stat : stats) {
        if (!TryUpgradeStat(*stat)) {
            Engine::Debug::LogError("Upgrade stat error");
            return false;
        }
    }
    return true;
}

void PlayerMetaService::ResetStats(const Configs::Meta::AllStatsLevelsConfig& levelsConfig) {
    // The tables below go to the stats put in place here, so this assignment has to come first.
    _stats = _defaultStats;
    if (_stats.ManualStats) {
        GiveTable(_stats.ManualStats->DamageStat(), levelsConfig.DamageLevelsConfig);
        GiveTable(_stats.ManualStats->HealthPointsStat(), levelsConfig.HpLevelsConfig);
    }
    GiveTable(_stats.MovementSpeed, levelsConfig.MovementSpeedConfig);
    GiveTable(_stats.TimerSeconds, levelsConfig.TimerLevelsConfig);
    GiveTable(_stats.MoneyEarning, levelsConfig.MoneyEarningLevelsConfig);
}

void PlayerMetaService::ReadSave(const Save::PlayerSaveData& saveData) {
    // Loading replaces the stats in use, while _defaultStats stays as the constructor made it.
    _stats = saveData.PlayerStats;
}

void PlayerMetaService::WriteSave(Save::PlayerSaveData& saveData) {
    saveData.PlayerStats = _stats;
}

} // namespace Core::Entities::Player
