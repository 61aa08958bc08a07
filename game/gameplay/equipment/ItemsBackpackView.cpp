/*
 * Builds, places and destroys the models of a fighter's items. Templates and anchors come first,
 * through Construct or SetTemplates and through Init; AddItem then picks the part, destroys the
 * model worn there and builds the new one. Two records are kept: _bodyPartsMap holds the latest
 * model of a part, while _equippedItems gains an entry with each AddItem. A replaced item
 * therefore stays listed after its model is destroyed.
 */
#include "game/gameplay/equipment/ItemsBackpackView.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"

#include <algorithm>

namespace Core::Equipment {

// Two purchases of the same item cannot be told apart, so a removal takes the first match in the
// list.
bool IsSameItem(const EquipmentItemData& a, const EquipmentItemData& b) {
    return a.ItemModelTemplate() == b.ItemModelTemplate() && a.Part() == b.Part() && a.Price() == b.Price() &&
           a.WeaponType() == b.WeaponType() && a.Stats() == b.Stats();
}

namespace {

void DestroyModel(const Engine::Ref<ItemModel>& model) {
    // Entries may have no model, since AddItem also lists items whose template is unknown.
    if (ItemModel* live = model.Get()) {
        Engine::Object::Destroy(live->GetGameObject());
    }
}

} // namespace

void ItemsBackpackView::Construct(Engine::DiContainer& container) {
    if (auto* templates = container.TryResolve<Engine::ObjectTemplates>()) {
        SetTemplates(*templates, container);
    }
}

void ItemsBackpackView::SetTemplates(const Engine::ObjectTemplates& templates,
                                     Engine::DiContainer& container) {
    _templates = &templates;
    _container = &container;
}

void ItemsBackpackView::Init(Anchors anchors) {
    _anchors.clear();
    _bodyPartsMap.clear();
    for (const auto& [part, transform] : anchors) {
        _anchors.emplace_back(part, transform);
        _bodyPartsMap.emplace(part, nullptr);
    }
}

Engine::Transform* ItemsBackpackView::AnchorOf(BodyPart part) const {
    for (const auto& [anchorPart, transform] : _anchors) {
        // An anchor whose transform is gone is passed over, so a later anchor for the same part
        // can still serve.
        if (anchorPart == part && transform.Get() != nullptr) {
            return transform.Get();
        }
    }
    return nullptr;
}

void ItemsBackpackView::AddItem(const EquipmentItemData& itemData) {
    BodyPart part = itemData.Part();
    if (HandsEquipResolver::IsHandPart(part)) {
        // Each hand weapon uses up a turn: of three in a row, the first goes right, the second
        // left and the third right again, replacing the first.
        part = _handsEquipResolver.GetSolvedHandPart();
        _handWeapons[part] = itemData.WeaponType();
        // Raised before the models change, so a handler calling TryGetItem at this point still
        // finds the previous weapon of that hand.
        _weaponEquipped(part, itemData);
    }

    auto worn = _bodyPartsMap.find(part);
    if (worn != _bodyPartsMap.end()) {
        DestroyModel(worn->second);
    }

    // An item that cannot be built still takes its part: the earlier model is already destroyed,
    // and the part is recorded with a null model.
    ItemModel* model = nullptr;
    if (_templates != nullptr && _container != nullptr &&
        _templates->Contains(itemData.ItemModelTemplate())) {
        Engine::GameObject* object =
            _templates->Instantiate(itemData.ItemModelTemplate(), AnchorOf(part), *_container);
        // Set after the object is created under its anchor, so this pose replaces the template's
        // own and is relative to the anchor.
        object->GetTransform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        object->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        model = object->GetComponent<ItemModel>();
        // The list and the part map refer to models by ItemModel, so a template without one gets
        // it here; otherwise its object could not be found again for removal.
        if (model == nullptr) {
            model = object->AddComponent<ItemModel>();
        }
        model->SetPlayerView();
    }
    _equippedItems.push_back({itemData, model});
    _bodyPartsMap[part] = model;
}

void ItemsBackpackView::RemoveItem(const EquipmentItemData& itemData) {
    auto shown = std::find_if(_equippedItems.begin(), _equippedItems.end(),
                              [&](const Shown& entry) { return IsSameItem(entry.item, itemData); });
    if (shown == _equippedItems.end()) {
        return;
    }
    DestroyModel(shown->model);
    _equippedItems.erase(shown);
}

void ItemsBackpackView::RemoveAll() {
    for (const Shown& shown : _equippedItems) {
        DestroyModel(shown.model);
    }
    _equippedItems.clear();
}

ItemModel* ItemsBackpackView::TryGetItem(BodyPart part) const {
    auto worn = _bodyPartsMap.find(part);
    // Null means either that the part is not in the map or that it has no model now.
    return worn == _bodyPartsMap.end() ? nullptr : worn->second.Get();
}

std::vector<EquipmentItemData> ItemsBackpackView::EquippedItems() const {
    std::vector<EquipmentItemData> items;
    items.reserve(_equippedItems.size());
    for (const Shown& shown : _equippedItems) {
        items.push_back(shown.item);
    }
    return items;
}

} // namespace Core::Equipment
