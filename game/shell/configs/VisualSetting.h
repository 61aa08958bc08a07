#pragma once

#include "engine/assets/AssetRef.h"
#include "game/gameplay/environment/TypeEnvironment.h"
#include "game/shell/configs/FogData.h"
#include "game/shell/configs/LeaderBoardConfig.h"
#include "game/shell/configs/StatsContext.h"

#include <string>

namespace Core::Configs::Visual {

/// One environment's look and the pieces bound to it: the money pick-up and fight platform, the
/// stat texts and icons, the league, and the fog of the two turn-based fight scenes.
struct VisualSetting {
    ::Core::Environment::TypeEnvironment Type = ::Core::Environment::TypeEnvironment::None;
    /// The backpack counter's background (a sprite name).
    std::string BackpackCounterFloor;
    /// The buy points' floor (a texture name).
    std::string PedestalFloorTile;
    /// The level's money pick-up (an object template).
    std::string CollectableResourceTemplate;
    /// The fight scene's platform (an object template).
    std::string FightPlatformTemplate;
    /// The sprite sheet of the rich-text sprite tags.
    std::string IconsAsset;
    Engine::AssetRef<Meta::StatsContext> StatsContext;
    Engine::AssetRef<LeaderBoard::LeaderBoardConfig> LeaderBoardConfig;
    Engine::AssetRef<FogData> FogSettingsBoss;
    Engine::AssetRef<FogData> FogSettingsAIBoss;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("BackpackCounterFloor", BackpackCounterFloor);
        v("PedestalFloorTile", PedestalFloorTile);
        v("CollectableResourceTemplate", CollectableResourceTemplate);
        v("FightPlatformTemplate", FightPlatformTemplate);
        v("IconsAsset", IconsAsset);
        v("StatsContext", StatsContext);
        v("LeaderBoardConfig", LeaderBoardConfig);
        v("FogSettingsBoss", FogSettingsBoss);
        v("FogSettingsAIBoss", FogSettingsAIBoss);
    }
};

} // namespace Core::Configs::Visual
