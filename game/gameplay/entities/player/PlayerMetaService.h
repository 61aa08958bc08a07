#pragma once

#include "game/shell/PlayerMetaStats.h"
#include "game/shell/Wallet.h"
#include "game/shell/configs/PlayerContext.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/PlayerSaveData.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Core::Configs::Meta {
struct AllStatsLevelsConfig;
}

namespace Core::Entities::Player {

/// The player's meta stats for the whole run: sells their upgrades for money or grants them for an
/// ad, resets them for levels that ask for it, and keeps them in the player record.
class PlayerMetaService : public Save::ISaveReader<Save::PlayerSaveData>,
                          public Save::ISaveWriter<Save::PlayerSaveData> {
public:
    /// While set, no player takes damage (a cheat; tests set it back).
    static inline bool IsImmortal = false;

    /// Keeps `stats` themselves as the current stats, and clones of them without level tables as the
    /// start stats that a reset returns to.
    PlayerMetaService(Meta::PlayerMetaStats stats, std::shared_ptr<Meta::Wallet> wallet,
                      float additionalAdsTimeSeconds, Configs::PlayerContext playerContext);

    [[nodiscard]] const Configs::PlayerContext& PlayerContext() const { return _playerContext; }
    [[nodiscard]] const Meta::PlayerMetaStats& Stats() const { return _stats; }
    /// The stage time a watched extra-time ad adds, in seconds.
    [[nodiscard]] float AdditionalAdsTimeSeconds() const { return _additionalAdsTimeSeconds; }

    /// New stats of the same five kinds holding the raw values of `stats`, without level tables.
    [[nodiscard]] static Meta::PlayerMetaStats CloneStatsWithoutLevels(const Meta::PlayerMetaStats& stats);

    /// The first stat of Stats().AllStats() that is a T or of a kind derived from T, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetStat() const;
    /// The first stat whose exact kind is `statType`, or null.
    [[nodiscard]] std::shared_ptr<UpgradableStat> GetStat(std::type_index statType) const;

    /// Buys the next level of the stat: false, with nothing changed, when the wallet cannot pay it.
    bool TryUpgradeStat(UpgradableStat& stat);
    bool TryUpgradeStat(std::type_index statType);
    template <class T>
    bool TryUpgradeStat() {
        return TryUpgradeStat(std::type_index(typeid(T)));
    }
    /// Grants the next level of the stat without payment (after a watched ad).
    void UpgradeStatForAdReward(std::type_index statType);
    /// Buys the next level of each stat when the wallet holds their summed price; at a refusal on
    /// the way it logs "Upgrade stat error" and stops (the upgrades made stay).
    bool TryUpgradeStats(const std::vector<std::type_index>& statsTypes);

    /// Makes the start stats current again (the very start objects, so upgrades bought since an
    /// earlier reset stay in them) and gives each the level table of `levelsConfig`, with no level
    /// bought; the values stay.
    void ResetStats(const Configs::Meta::AllStatsLevelsConfig& levelsConfig);

    /// Adopts the record's stats, the same objects.
    void ReadSave(const Save::PlayerSaveData& saveData) override;
    void WriteSave(Save::PlayerSaveData& saveData) override;

private:
    Configs::PlayerContext _playerContext;
    Meta::PlayerMetaStats _stats;
    float _additionalAdsTimeSeconds;
    Meta::PlayerMetaStats _defaultStats;
    std::shared_ptr<Meta::Wallet> _wallet;
};

template <class T>
std::shared_ptr<T> PlayerMetaService::GetStat() const {
    for (const auto& stat : _stats.AllStats()) {
        if (auto match = std::dynamic_pointer_cast<T>(stat)) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Core::Entities::Player
