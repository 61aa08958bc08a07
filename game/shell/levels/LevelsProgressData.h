#pragma once

#include <string>

namespace Core::Levels {

/// What scales one generated level.
struct LevelsProgressData {
    /// Base pedestal price of the level.
    int PreviousPrice = 0;
    /// Boss, AI-rival and bonus levels among the earlier generated levels.
    int BossesCount = 0;
    int AIBossesCount = 0;
    int BonusBossesCount = 0;
    /// The level index less the number of authored levels.
    int GeneratedLevelsCount = 0;
    /// The number of authored levels.
    int CountLevels = 0;
    /// The level number (index + 1).
    int CurrentLevel = 0;
    int CurrentBiome = 0;

    /// "boss {0}\nai {1}\nbonus {2}\nlevels {3}"
    [[nodiscard]] std::string ToString() const;
};

} // namespace Core::Levels
