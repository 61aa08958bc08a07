#include "game/gameplay/skins/CharacterSkinningProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigPoseFollower.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"

namespace Core::Heroes {

void CharacterSkinningProvider::Set(Entities::Entity* entity,
                                    Equipment::ItemsBackpackView* itemsBackpackView) {
    _entity = entity;
    _itemsBackpackView = itemsBackpackView;
}

void CharacterSkinningProvider::InitSkinning(CharacterSkinModelView& skin) {
    // Wearing the same skin again must not destroy it, hence the comparison.
    if (CharacterSkinModelView* old = _cachedSkin.Get(); old != nullptr && old != &skin) {
        Engine::Object::Destroy(old->GetGameObject());
    }
    if (Engine::Transform* look = GetTransform()->Find(DefaultLookName)) {
        Engine::Rig* lookRig = look->GetGameObject()->GetComponent<Engine::Rig>();
        Engine::Rig* skinRig = skin.GetGameObject()->GetComponentInChildren<Engine::Rig>(true);
        // All three must hold for the pose to be copied; otherwise the look is switched off whole.
        if (skin.PlayerAnimator() == nullptr && lookRig != nullptr && skinRig != nullptr) {
            // A skin without an animator of its own moves with the look's: the look stays, unseen.
            for (Engine::MeshRenderer* renderer :
                 look->GetGameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
                renderer->SetEnabled(false);
            }
            auto* follower = skinRig->GetGameObject()->GetComponent<Engine::RigPoseFollower>();
            // An existing follower is pointed at the look again instead of adding a second one.
            if (follower == nullptr) {
                follower = skinRig->GetGameObject()->AddComponent<Engine::RigPoseFollower>();
            }
            follower->Follow(lookRig);
        } else {
            look->GetGameObject()->SetActive(false);
        }
    }
    if (Entities::Entity* entity = _entity.Get(); entity != nullptr && skin.PlayerAnimator() != nullptr) {
        entity->InitAnimator(skin.PlayerAnimator());
    }
    if (Equipment::ItemsBackpackView* view = _itemsBackpackView.Get()) {
        // The items shown move onto the new skin's anchors, in the order they were put on.
        const std::vector<Equipment::EquipmentItemData> items = view->EquippedItems();
        // The list is read before RemoveAll, and Init sets the new anchors before AddItem places
        // anything on them.
        view->RemoveAll();
        view->Init(skin.BodyParts());
        bool helmet = false;
        for (const Equipment::EquipmentItemData& item : items) {
            view->AddItem(item);
            helmet |= item.Part() == Equipment::BodyPart::Helmet;
        }
        // Without a helmet the heads stay as the skin has them.
        if (helmet) {
            skin.SetHeadForHelmet();
        }
    }
    _cachedSkin = &skin;
}

} // namespace Core::Heroes
