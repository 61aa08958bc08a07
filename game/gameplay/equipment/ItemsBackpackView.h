#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/equipment/HandsEquipResolver.h"
#include "game/gameplay/equipment/ItemModel.h"

#include <map>
#include <utility>
#include <vector>

namespace Engine {
class DiContainer;
class ObjectTemplates;
class Transform;
} // namespace Engine

namespace Core::Equipment {

/// Puts the model of every item shown on its body part of the fighter's current look. Hand
/// weapons go to the right and the left hand in turn, whatever hand the item names; a new item on
/// a part replaces the model worn there (a second helmet, a third weapon).
///
///     view->Init({{BodyPart::Helmet, headAnchor}, {BodyPart::RightHandWeapon, rightHand}});
///     view->AddItem(sword); // in the right hand, WeaponEquipped(RightHandWeapon, sword) raised
class ItemsBackpackView : public Engine::Component {
public:
    using Anchors = std::vector<std::pair<BodyPart, Engine::Transform*>>;

    /// Raised with the hand and the item whenever a weapon is shown.
    [[nodiscard]] Engine::Event<BodyPart, const EquipmentItemData&>& WeaponEquipped() {
        return _weaponEquipped;
    }
    /// The weapon kind held in each hand; None in both at first.
    [[nodiscard]] const std::map<BodyPart, Configs::Equipment::WeaponType>& HandWeapons() const {
        return _handWeapons;
    }

    /// A new look: its body-part anchors, with nothing worn on them yet.
    void Init(Anchors anchors);
    /// Where the item models are built from (what the scene container gives through Construct).
    void SetTemplates(const Engine::ObjectTemplates& templates, Engine::DiContainer& container);

    /// Shows the item (see the class note). An item whose part has no anchor is worn at the scene
    /// root; an item whose model template is unknown is listed without a model.
    void AddItem(const EquipmentItemData& itemData);
    /// Destroys the item's model, if one was made; the part and hand records stay.
    void RemoveItem(const EquipmentItemData& itemData);
    void RemoveAll();

    /// The model worn on `part`, or nullptr.
    [[nodiscard]] ItemModel* TryGetItem(BodyPart part) const;
    /// The items shown, in the order shown.
    [[nodiscard]] std::vector<EquipmentItemData> EquippedItems() const;

protected:
    void Construct(Engine::DiContainer& container) override;

private:
    struct Shown {
        EquipmentItemData item;
        Engine::Ref<ItemModel> model;
    };

    [[nodiscard]] Engine::Transform* AnchorOf(BodyPart part) const;

    Engine::Event<BodyPart, const EquipmentItemData&> _weaponEquipped;
    std::map<BodyPart, Configs::Equipment::WeaponType> _handWeapons{
        {BodyPart::LeftHandWeapon, Configs::Equipment::WeaponType::None},
        {BodyPart::RightHandWeapon, Configs::Equipment::WeaponType::None}};
    std::vector<std::pair<BodyPart, Engine::Ref<Engine::Transform>>> _anchors;
    std::map<BodyPart, Engine::Ref<ItemModel>> _bodyPartsMap;
    std::vector<Shown> _equippedItems;
    HandsEquipResolver _handsEquipResolver;
    const Engine::ObjectTemplates* _templates = nullptr;
    Engine::DiContainer* _container = nullptr;
};

/// Item records are plain values: two records are the same item when everything they say agrees.
[[nodiscard]] bool IsSameItem(const EquipmentItemData& a, const EquipmentItemData& b);

} // namespace Core::Equipment
