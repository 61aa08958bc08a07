/*
 * Constructing an informer creates its mode builder at once; the factory's unique_ptr becomes a
 * shared_ptr, so copied informers share one builder.
 */
#include "game/shell/levels/LevelInformer.h"

#include "game/shell/levels/ModeBuilders.h"

namespace Core::Levels {

LevelInformer::LevelInformer(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                             GameLevelsManager& gameLevelsManager)
    : GameModeBuilder(GameModeBuilderFactory(std::move(levelConfig), gameLevelsManager).Create()) {}

} // namespace Core::Levels
