#pragma once

#include "game/shell/levels/GameModeBuilderBase.h"

#include <memory>

namespace Core::Levels {

/// One level of the current list with its builder.
struct LevelInformer {
    /// Builds the informer of `levelConfig` through GameModeBuilderFactory.
    LevelInformer(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                  GameLevelsManager& gameLevelsManager);

    std::shared_ptr<GameModeBuilderBase> GameModeBuilder;
};

} // namespace Core::Levels
