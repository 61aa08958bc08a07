#pragma once

#include "game/gameplay/entities/UpgradableStat.h"

namespace Core::Entities {

/// The length of the equipping stage, in seconds.
class TimerSecondsStat final : public UpgradableStat {
public:
    explicit TimerSecondsStat(float value = 0.0f, std::optional<Configs::Meta::StatLevelsData> levels = {})
        : UpgradableStat(value, std::move(levels)) {}
};

} // namespace Core::Entities
