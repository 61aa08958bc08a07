/*
 * Gathers the meta stats as shared references, so a change made through a list entry reaches the
 * record's own stat.
 */
#include "game/shell/PlayerMetaStats.h"

namespace Core::Meta {

std::vector<std::shared_ptr<Entities::Stat>> PlayerMetaStats::AllStats() const {
    std::vector<std::shared_ptr<Entities::Stat>> stats{MovementSpeed, TimerSeconds, MoneyEarning};
    if (ManualStats) {
        stats.push_back(ManualStats->DamageStat());
        stats.push_back(ManualStats->HealthPointsStat());
    }
    return stats;
}

} // namespace Core::Meta
