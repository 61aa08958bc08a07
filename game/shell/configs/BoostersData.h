#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/BoosterConfig.h"

#include <vector>

namespace Core::Configs::Boosters {

/// A booster kind and the level number from which it appears.
struct OpenBoosterInfo {
    Engine::AssetRef<BoosterConfig> BoosterConfigs;
    int RequirementLevel = 1;

    template <class V>
    void Fields(V& v) {
        v("BoosterConfigs", BoosterConfigs);
        v("RequirementLevel", RequirementLevel);
    }
};

/// Which boosters the platform may spawn at which level number.
class BoostersData {
public:
    /// Every configured booster open at `level` (a level number, from 1), in authored order.
    [[nodiscard]] std::vector<const BoosterConfig*> GetAvailableBoosters(int level) const {
        std::vector<const BoosterConfig*> available;
        for (const OpenBoosterInfo& info : _openBoosterInfos) {
            if (info.BoosterConfigs && info.RequirementLevel <= level) {
                available.push_back(&info.BoosterConfigs.Get());
            }
        }
        return available;
    }
    [[nodiscard]] const std::vector<OpenBoosterInfo>& OpenBoosterInfos() const { return _openBoosterInfos; }

    template <class V>
    void Fields(V& v) {
        v("_openBoosterInfos", _openBoosterInfos);
    }

private:
    std::vector<OpenBoosterInfo> _openBoosterInfos;
};

} // namespace Core::Configs::Boosters
