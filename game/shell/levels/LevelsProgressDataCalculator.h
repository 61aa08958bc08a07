#pragma once

#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/LevelsProgressionConfig.h"
#include "game/shell/levels/LevelsProgressData.h"

namespace Core::Levels {

/// Works out how a generated level is scaled from its place on the road.
class LevelsProgressDataCalculator {
public:
    LevelsProgressDataCalculator(const Configs::Levels::LevelsData& levelsData,
                                 const Configs::Levels::LevelsProgressionConfig& progressionConfig);

    /// For a level index at or past the authored levels. Throws when an authored level is not a
    /// single-level configuration.
    [[nodiscard]] LevelsProgressData CalculateLevelData(int levelIndex) const;
    /// The biome of the g-th generated level; it keeps growing with every biome passed.
    [[nodiscard]] int GetBiomeIndex(int generatedIndex) const;

private:
    const Configs::Levels::LevelsData* _levelsData;
    const Configs::Levels::LevelsProgressionConfig* _progressionConfig;
};

} // namespace Core::Levels
