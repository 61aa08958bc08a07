#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/StatLevelsConfig.h"

namespace Core::Configs::Meta {

/// One upgrade table per meta stat. The composition root builds the first meta stats from one such
/// asset; a level that resets the stats names another.
struct AllStatsLevelsConfig {
    Engine::AssetRef<Meta::MovementSpeedLevelsConfig> MovementSpeedConfig;
    Engine::AssetRef<Meta::DamageLevelsConfig> DamageLevelsConfig;
    Engine::AssetRef<Meta::HpLevelsConfig> HpLevelsConfig;
    Engine::AssetRef<Meta::TimerLevelsConfig> TimerLevelsConfig;
    Engine::AssetRef<Meta::MoneyEarningLevelsConfig> MoneyEarningLevelsConfig;

    template <class V>
    void Fields(V& v) {
        v("MovementSpeedConfig", MovementSpeedConfig);
        v("DamageLevelsConfig", DamageLevelsConfig);
        v("HpLevelsConfig", HpLevelsConfig);
        v("TimerLevelsConfig", TimerLevelsConfig);
        v("MoneyEarningLevelsConfig", MoneyEarningLevelsConfig);
    }
};

} // namespace Core::Configs::Meta
