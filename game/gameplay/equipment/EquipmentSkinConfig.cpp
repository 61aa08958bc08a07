/*
 * Turns the skin's configurations into separate item values, so changing a returned item leaves
 * the configuration alone.
 */
#include "game/gameplay/equipment/EquipmentSkinConfig.h"

namespace Core::Equipment {

std::vector<EquipmentItemData> EquipmentSkinConfig::GetSkinData() const {
    std::vector<EquipmentItemData> items;
    items.reserve(_equipments.size());
    for (const auto& config : _equipments) {
        items.emplace_back(config.Get());
    }
    return items;
}

} // namespace Core::Equipment
