#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/shell/configs/TypeStats.h"

#include <string>

namespace Core::Configs::Meta {

/// How the upgrade menu and the heroes tab present one stat. Sprites are named.
struct StatsContextData {
    TypeStats StatsType = TypeStats::Armor;
    std::string Sprite;
    std::string NonActiveSprite;
    std::string HeroStatIcon;
    std::string StatName;
    /// The upgrade table this entry presents; matched by asset identity.
    Engine::AssetRef<Meta::StatLevelsConfig> StatLevelsConfig;

    template <class V>
    void Fields(V& v) {
        v("StatsType", StatsType);
        v("Sprite", Sprite);
        v("NonActiveSprite", NonActiveSprite);
        v("HeroStatIcon", HeroStatIcon);
        v("StatName", StatName);
        v("StatLevelsConfig", StatLevelsConfig);
    }
};

} // namespace Core::Configs::Meta
