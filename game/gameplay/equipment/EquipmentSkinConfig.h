#pragma once

#include "engine/assets/AssetRef.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/shell/configs/EquipmentItemConfig.h"

#include <vector>

namespace Core::Equipment {

/// A fixed set of items worn for looks only, in order.
class EquipmentSkinConfig {
public:
    [[nodiscard]] const std::vector<Engine::AssetRef<Configs::Equipment::EquipmentItemConfig>>&
    Equipments() const {
        return _equipments;
    }

    /// A new item for every configuration of the skin, in order.
    [[nodiscard]] std::vector<EquipmentItemData> GetSkinData() const;

    template <class V>
    void Fields(V& v) {
        v("_equipments", _equipments);
    }

private:
    std::vector<Engine::AssetRef<Configs::Equipment::EquipmentItemConfig>> _equipments;
};

} // namespace Core::Equipment
