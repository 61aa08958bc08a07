/*
 * Builds an item from its configuration and filters its stats by weapon kind, whether they come
 * from there or from a later SetStats.
 */
#include "game/gameplay/equipment/EquipmentItemData.h"

#include "game/shell/configs/WeaponEquipmentItemConfig.h"

namespace Core::Equipment {

EquipmentItemData::EquipmentItemData(const Configs::Equipment::EquipmentItemConfig& config) {
    // The kind must be set before SetStats reads it: with None still in place, a weapon with
    // damage 5 and health 3 would keep the 3 and lose the 5.
    if (const auto* weapon = dynamic_cast<const Configs::Equipment::WeaponEquipmentItemConfig*>(&config)) {
        _weaponType = weapon->WeaponType();
    }
    _price = config.Price();
    SetStats(config.Stats());
    _part = config.Part();
    _itemModelTemplate = config.ItemModelTemplate();
}

void EquipmentItemData::SetStats(ManualStatsData stats) {
    if (_weaponType != Configs::Equipment::WeaponType::None) {
        stats.SetHealthPoints(0);
    } else {
        stats.SetDamage(0);
    }
    _stats = stats;
}

} // namespace Core::Equipment
