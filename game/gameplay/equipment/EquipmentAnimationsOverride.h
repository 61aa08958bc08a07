#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/equipment/WeaponAnimations.h"

namespace Core::Equipment {

/// Carried by an item model whose weapon replaces the hero's attack, idle and run clips.
class EquipmentAnimationsOverride : public Engine::Component {
public:
    EquipmentAnimationsOverride() = default;
    explicit EquipmentAnimationsOverride(Equipment::WeaponAnimations animations)
        : weaponAnimations(std::move(animations)) {}

    [[nodiscard]] const Equipment::WeaponAnimations& WeaponAnimations() const { return weaponAnimations; }

private:
    Equipment::WeaponAnimations weaponAnimations;
};

} // namespace Core::Equipment
