#pragma once

#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/LevelsProgressionConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/configs/UpdateData.h"
#include "game/shell/levels/LevelInformer.h"
#include "game/shell/levels/LevelsProgressDataCalculator.h"

#include <vector>

namespace Core::Levels {

/// Builds the endless generated levels past the authored ones, in batches of one per authored
/// level, each an in-memory copy of the authored level at the same place in the cycle with its
/// fight, reward and stage time scaled by the progression configuration.
class UnlimitLevelsService {
public:
    UnlimitLevelsService(const Configs::Levels::LevelsProgressionConfig& levelsProgressionConfig,
                         const Configs::Levels::LevelsData& levelsData);

    /// The batch holding `currentLevelIndex` (at or past the authored levels): informer k stands
    /// for level index N * (currentLevelIndex / N) + k.
    [[nodiscard]] std::vector<LevelInformer> GenerateLevels(GameLevelsManager& gameLevelsManager,
                                                            int currentLevelIndex) const;
    /// Throws std::logic_error when `source` is not a single-level configuration.
    [[nodiscard]] LevelInformer GenerateLevel(const Configs::Levels::GameLevelConfigBase& source,
                                              GameLevelsManager& gameLevelsManager, int levelIndex) const;

    /// The scaled fight, reward and stage seconds of a generated level made from `sourceFight`.
    [[nodiscard]] Configs::UpdateDataSingleLevelConfig
    CreateUpdateData(const Configs::Modes::FightModeConfigBase* sourceFight,
                     const LevelsProgressData& data) const;

    /// Sets up a generated level's equipping scene: logs the level's progression data, then
    /// reprices the platform's pedestals. Throws std::logic_error when the builder's platform is
    /// not a DefaultEquippingPlatform.
    void InitGameModeBuilder(GameModeBuilderBase& builder, int levelIndex) const;

    [[nodiscard]] const LevelsProgressDataCalculator& Calculator() const {
        return _levelsProgressDataCalculator;
    }

private:
    const Configs::Levels::LevelsProgressionConfig* _levelsProgressionConfig;
    std::vector<const Configs::Levels::GameLevelConfigBase*> _levelsConfigs;
    LevelsProgressDataCalculator _levelsProgressDataCalculator;
};

} // namespace Core::Levels
