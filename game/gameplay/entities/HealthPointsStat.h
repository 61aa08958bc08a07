#pragma once

#include "game/gameplay/entities/UpgradableStat.h"

namespace Core::Entities {

/// A fighter's health; at a whole-number value of 0 it dies.
class HealthPointsStat final : public UpgradableStat {
public:
    explicit HealthPointsStat(float value = 0.0f, std::optional<Configs::Meta::StatLevelsData> levels = {})
        : UpgradableStat(value, std::move(levels)) {}
};

} // namespace Core::Entities
