/*
 * Hands a skin's items to the backpack one at a time through an interface that promises to leave
 * stats alone; a null skin changes nothing.
 */
#include "game/gameplay/equipment/EquipmentSkinProvider.h"

#include "game/gameplay/equipment/EquipmentSkinConfig.h"
#include "game/gameplay/equipment/IEquipCustomization.h"

namespace Core::Equipment {

void EquipmentSkinProvider::Init(IEquipCustomization& itemsBackpack,
                                 const EquipmentSkinConfig* equipmentSkinConfig) {
    if (equipmentSkinConfig == nullptr) {
        return;
    }
    for (const EquipmentItemData& item : equipmentSkinConfig->GetSkinData()) {
        itemsBackpack.EquipCustomization(item);
    }
}

} // namespace Core::Equipment
