#pragma once

#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/TimerSecondsStat.h"

#include <memory>
#include <vector>

namespace Core::Meta {

/// The player's five meta stats. Copying the record copies the references, not the stats; a member
/// may be absent (a record read from a save before it is repaired).
struct PlayerMetaStats {
    std::shared_ptr<Entities::ManualStats> ManualStats;
    std::shared_ptr<Entities::MovementSpeedStat> MovementSpeed;
    std::shared_ptr<Entities::TimerSecondsStat> TimerSeconds;
    std::shared_ptr<Entities::ResourceEarningStat> MoneyEarning;

    /// The stats in this order: movement speed, timer seconds, money earning, then damage and health
    /// when ManualStats is present. An absent one of the first three is an empty entry.
    [[nodiscard]] std::vector<std::shared_ptr<Entities::Stat>> AllStats() const;

    template <class V>
    void Fields(V& v) {
        v("ManualStats", ManualStats);
        v("MovementSpeed", MovementSpeed);
        v("TimerSeconds", TimerSeconds);
        v("MoneyEarning", MoneyEarning);
    }
};

} // namespace Core::Meta
