/*
 * Lets a state move on while the player's backpack reports equipment items, looking at the
 * backpack afresh each time it is asked.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/shell/tools/states/Transition.h"

namespace Core::Tutorial {

/// Permits while the player wears at least one item.
class ToPrepareBossFightTransition final : public Tools::States::Transition {
public:
    ToPrepareBossFightTransition(Tools::States::State* targetState, Equipment::ItemsBackpack* itemsBackpack)
        : Transition(targetState), _itemsBackpack(itemsBackpack) {}

protected:
    [[nodiscard]] bool GetTransitPermission() const override {
        // A missing backpack refuses the move. Nothing is remembered, so an emptied list withdraws
        // the permission.
        const Equipment::ItemsBackpack* backpack = _itemsBackpack.Get();
        return backpack != nullptr && !backpack->EquipmentItems().empty();
    }

private:
    Engine::Ref<Equipment::ItemsBackpack> _itemsBackpack;
};

} // namespace Core::Tutorial
