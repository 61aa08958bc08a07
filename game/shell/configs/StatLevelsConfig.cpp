/*
 * Ties each upgrade table kind to the stat class it configures by returning that class's typeid,
 * so code holding only a StatLevelsConfig can identify the stat through one virtual call. The stat
 * headers are needed here because typeid requires a complete class type.
 */
#include "game/shell/configs/StatLevelsConfig.h"

#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/HealthPointsStat.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/TimerSecondsStat.h"

namespace Core::Configs::Meta {

const std::type_info& DamageLevelsConfig::StatType() const {
    return typeid(Entities::DamageStat);
}

const std::type_info& HpLevelsConfig::StatType() const {
    return typeid(Entities::HealthPointsStat);
}

const std::type_info& MovementSpeedLevelsConfig::StatType() const {
    return typeid(Entities::MovementSpeedStat);
}

const std::type_info& TimerLevelsConfig::StatType() const {
    return typeid(Entities::TimerSecondsStat);
}

const std::type_info& MoneyEarningLevelsConfig::StatType() const {
    return typeid(Entities::ResourceEarningStat);
}

} // namespace Core::Configs::Meta
