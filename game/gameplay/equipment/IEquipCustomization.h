#pragma once

namespace Core::Equipment {

class EquipmentItemData;

/// What an equipment skin needs of the items backpack: to wear an item for looks only (it is
/// shown and listed, but its stats are not added).
class IEquipCustomization {
public:
    virtual ~IEquipCustomization() = default;
    virtual void EquipCustomization(const EquipmentItemData& item) = 0;
};

} // namespace Core::Equipment
