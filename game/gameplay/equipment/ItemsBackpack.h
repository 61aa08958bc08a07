#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"

#include <memory>
#include <vector>

namespace Core::Equipment {

/// The items a buyer has bought, in the order bought. Equipping shows the item on the buyer and
/// adds its stats to the owner's at once; customisations are shown without stats.
///
/// The list can be handed over to a shared record (ShareList): from then on the backpack fills
/// that very list, so items bought after the record was made still reach the fight.
class ItemsBackpack : public Engine::Component {
public:
    void Init(Entities::Entity* owner) { _owner = owner; }
    void SetView(ItemsBackpackView* view) { _view = view; }
    [[nodiscard]] ItemsBackpackView* View() const { return _view.Get(); }

    /// Lists and shows the item, then raises the owner's damage and health by its pair.
    void Equip(const EquipmentItemData& itemData);
    /// Lists and shows the item without touching any stat.
    void EquipCustomization(const EquipmentItemData& itemData);
    /// Forgets a listed item and its model; the stats stay.
    void Remove(const EquipmentItemData& itemData);
    void RemoveAll();

    [[nodiscard]] const std::vector<EquipmentItemData>& EquipmentItems() const { return *_equipmentItems; }
    /// Moves the items listed so far to the end of `list` and keeps filling `list` from now on.
    void ShareList(std::shared_ptr<std::vector<EquipmentItemData>> list);

private:
    void Show(const EquipmentItemData& itemData);

    Engine::Ref<ItemsBackpackView> _view;
    Engine::Ref<Entities::Entity> _owner;
    std::shared_ptr<std::vector<EquipmentItemData>> _equipmentItems =
        std::make_shared<std::vector<EquipmentItemData>>();
};

} // namespace Core::Equipment
