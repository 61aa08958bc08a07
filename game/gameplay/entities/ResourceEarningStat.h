#pragma once

#include "game/gameplay/entities/UpgradableStat.h"

namespace Core::Entities {

/// How much money the hero earns for each coin it collects, as a multiplier.
class ResourceEarningStat final : public UpgradableStat {
public:
    explicit ResourceEarningStat(float value = 0.0f, std::optional<Configs::Meta::StatLevelsData> levels = {})
        : UpgradableStat(value, std::move(levels)) {}
};

} // namespace Core::Entities
