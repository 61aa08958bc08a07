/*
 * Gathers the references to the top-level assets into one asset of the "project" kind.
 * ValidateShellAssets requires each of them to be set and reports a missing one by its key in
 * Fields.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/AllStatsLevelsConfig.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/LevelsProgressionConfig.h"
#include "game/shell/configs/PlayerContextConfig.h"
#include "game/shell/configs/PlayerMetaConfig.h"
#include "game/shell/heroes/CharacterConfig.h"

namespace Core::Configs {

/// What the composition root is built from: the assets an editor would set on it.
struct ProjectConfig {
    /// The level list the game plays.
    Engine::AssetRef<Levels::LevelsData> SwitcherLevelData;
    Engine::AssetRef<Entities::PlayerMetaConfig> PlayerMetaConfig;
    Engine::AssetRef<Meta::AllStatsLevelsConfig> AllStatsLevels;
    Engine::AssetRef<Heroes::CharactersData> CharactersData;
    // The type needs its namespace because the member has the same name; without it the name would
    // change meaning inside the struct.
    Engine::AssetRef<Configs::PlayerContextConfig> PlayerContextConfig;
    Engine::AssetRef<Levels::LevelsProgressionConfig> LevelsProgressionConfig;

    // The keys start with an underscore and a small letter, unlike the members, and the validator
    // repeats them by hand, so change both together.
    template <class V>
    void Fields(V& v) {
        v("_switcherLevelData", SwitcherLevelData);
        v("_playerMetaConfig", PlayerMetaConfig);
        v("_allStatsLevels", AllStatsLevels);
        v("_charactersData", CharactersData);
        v("_playerContextConfig", PlayerContextConfig);
        v("_levelsProgressionConfig", LevelsProgressionConfig);
    }
};

} // namespace Core::Configs
