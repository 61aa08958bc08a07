#pragma once

#include "game/gameplay/equipment/BodyPart.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/shell/configs/WeaponType.h"

#include <string>

namespace Core::Configs::Equipment {
class EquipmentItemConfig;
}

namespace Core::Equipment {

/// An item as a pedestal sells it and a fighter wears it. Weapons give damage only and every other
/// item health only: the Stats setter zeroes the other value.
class EquipmentItemData {
public:
    EquipmentItemData() = default;
    /// Takes the weapon kind (weapon configurations only), the price, the stats (through the
    /// setter), the body part and the model template of `config`. The configuration itself is
    /// left as authored.
    explicit EquipmentItemData(const Configs::Equipment::EquipmentItemConfig& config);

    /// The name of the item model's object template.
    [[nodiscard]] const std::string& ItemModelTemplate() const { return _itemModelTemplate; }
    void SetItemModelTemplate(std::string name) { _itemModelTemplate = std::move(name); }
    [[nodiscard]] BodyPart Part() const { return _part; }
    void SetPart(BodyPart part) { _part = part; }
    [[nodiscard]] int Price() const { return _price; }
    void SetPrice(int price) { _price = price; }
    [[nodiscard]] Configs::Equipment::WeaponType WeaponType() const { return _weaponType; }
    void SetWeaponType(Configs::Equipment::WeaponType weaponType) { _weaponType = weaponType; }

    [[nodiscard]] const ManualStatsData& Stats() const { return _stats; }
    /// Keeps `stats` with its health set to 0 for a weapon, else with its damage set to 0.
    void SetStats(ManualStatsData stats);

private:
    std::string _itemModelTemplate;
    BodyPart _part = BodyPart::Helmet;
    int _price = 0;
    Configs::Equipment::WeaponType _weaponType = Configs::Equipment::WeaponType::None;
    ManualStatsData _stats;
};

} // namespace Core::Equipment
