#pragma once

namespace Core::Equipment {

class EquipmentSkinConfig;
class IEquipCustomization;

/// Puts an equipment skin on a backpack.
class EquipmentSkinProvider {
public:
    /// Wears every item of the skin, in order, for looks only; nothing without a skin.
    void Init(IEquipCustomization& itemsBackpack, const EquipmentSkinConfig* equipmentSkinConfig);
};

} // namespace Core::Equipment
