/*
 * Keeps a buyer's item list and the models in the view in step. Equip and EquipCustomization both
 * go through Show, and only Equip goes on to the owner's stats. The list pointer is never null, so
 * it is used without a test.
 */
#include "game/gameplay/equipment/ItemsBackpack.h"

#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"

#include <algorithm>

namespace Core::Equipment {

void ItemsBackpack::Show(const EquipmentItemData& itemData) {
    _equipmentItems->push_back(itemData);
    if (ItemsBackpackView* view = _view.Get()) {
        view->AddItem(itemData);
    }
}

void ItemsBackpack::Equip(const EquipmentItemData& itemData) {
    Show(itemData);
    if (Entities::Entity* owner = _owner.Get()) {
        owner->AddStats(itemData.Stats());
    }
}

void ItemsBackpack::EquipCustomization(const EquipmentItemData& itemData) {
    Show(itemData);
}

void ItemsBackpack::Remove(const EquipmentItemData& itemData) {
    auto& items = *_equipmentItems;
    auto listed = std::find_if(items.begin(), items.end(),
                               [&](const EquipmentItemData& item) { return IsSameItem(item, itemData); });
    if (listed == items.end()) {
        return;
    }
    if (ItemsBackpackView* view = _view.Get()) {
        view->RemoveItem(itemData);
    }
    // Erasing comes last because itemData may refer to an element of this very list, as handed out
    // by EquipmentItems(), and the view still has to read it.
    items.erase(listed);
}

void ItemsBackpack::RemoveAll() {
    _equipmentItems->clear();
    if (ItemsBackpackView* view = _view.Get()) {
        view->RemoveAll();
    }
}

void ItemsBackpack::ShareList(std::shared_ptr<std::vector<EquipmentItemData>> list) {
    // Without the second test, sharing the current list again would insert the vector's own range
    // into itself, which is undefined.
    if (!list || list == _equipmentItems) {
        return;
    }
    list->insert(list->end(), _equipmentItems->begin(), _equipmentItems->end());
    _equipmentItems = std::move(list);
}

} // namespace Core::Equipment
