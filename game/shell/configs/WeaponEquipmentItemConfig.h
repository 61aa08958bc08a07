#pragma once

#include "game/shell/configs/EquipmentItemConfig.h"
#include "game/shell/configs/WeaponType.h"

namespace Core::Configs::Equipment {

/// An item held in a hand. A weapon gives damage only; one authored as None gives health only.
class WeaponEquipmentItemConfig final : public EquipmentItemConfig {
public:
    [[nodiscard]] Equipment::WeaponType WeaponType() const { return _weaponType; }

    template <class V>
    void Fields(V& v) {
        EquipmentItemConfig::Fields(v);
        v("WeaponType", _weaponType);
    }

private:
    Equipment::WeaponType _weaponType = Equipment::WeaponType::None;
};

} // namespace Core::Configs::Equipment
