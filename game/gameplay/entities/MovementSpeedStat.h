#pragma once

#include "game/gameplay/entities/UpgradableStat.h"

namespace Core::Entities {

/// The hero's movement speed, in units per second.
class MovementSpeedStat final : public UpgradableStat {
public:
    explicit MovementSpeedStat(float value = 0.0f, std::optional<Configs::Meta::StatLevelsData> levels = {})
        : UpgradableStat(value, std::move(levels)) {}
};

} // namespace Core::Entities
