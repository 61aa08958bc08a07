#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/EquipmentItemConfig.h"

#include <vector>

namespace Core::Configs::Environment {

/// One pedestal of a platform: the item it sells, where it stands (platform units; the buy point lies
/// toward the centre line), the level number it opens at, whether it sells for an ad and whether the
/// tutorial points at it.
struct PedestalPlace {
    Engine::AssetRef<Equipment::EquipmentItemConfig> Item;
    float X = 0.0f;
    float Z = 0.0f;
    int RequirementLevel = 0;
    bool IsRewardPedestal = false;
    /// The first level's tutorial points at this pedestal while the player is to buy an item.
    bool TutorialArrow = false;

    template <class V>
    void Fields(V& v) {
        v("Item", Item);
        v("X", X);
        v("Z", Z);
        v("RequirementLevel", RequirementLevel);
        v("IsRewardPedestal", IsRewardPedestal);
        v("TutorialArrow", TutorialArrow);
    }
};

/// The pedestals of one platform template (the asset is named after the template). Pedestals stand
/// in mirrored pairs: every depth holds an even number of them.
struct PedestalLayoutConfig {
    std::vector<PedestalPlace> Pedestals;

    template <class V>
    void Fields(V& v) {
        v("Pedestals", Pedestals);
    }
};

} // namespace Core::Configs::Environment
