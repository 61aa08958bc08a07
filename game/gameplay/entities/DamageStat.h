#pragma once

#include "game/gameplay/entities/UpgradableStat.h"

namespace Core::Entities {

/// The damage a fighter deals per hit.
class DamageStat final : public UpgradableStat {
public:
    explicit DamageStat(float value = 0.0f, std::optional<Configs::Meta::StatLevelsData> levels = {})
        : UpgradableStat(value, std::move(levels)) {}
};

} // namespace Core::Entities
