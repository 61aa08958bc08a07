/*
 * Holds the parts of a hero model as Refs and swaps its two heads. Set fills the links, BodyParts
 * turns the stored anchors back into plain pointers, and the two head methods switch the same pair
 * in opposite directions.
 */
#include "game/gameplay/skins/CharacterSkinModelView.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/Entity.h"

namespace Core::Heroes {

void CharacterSkinModelView::Set(Entities::AnimatorInterlayer* playerAnimator, BodyPartAnchors bodyParts,
                                 Engine::MeshRenderer* skinnedMeshRenderer, Engine::GameObject* nativeHead,
                                 Engine::GameObject* headForHelmet) {
    _playerAnimator = playerAnimator;
    // Set replaces the earlier anchors; without the clear a second call would list parts twice.
    _bodyParts.clear();
    for (const auto& [part, anchor] : bodyParts) {
        _bodyParts.emplace_back(part, anchor);
    }
    _skinnedMeshRenderer = skinnedMeshRenderer;
    _nativeHead = nativeHead;
    _headForHelmet = headForHelmet;
}

CharacterSkinModelView::BodyPartAnchors CharacterSkinModelView::BodyParts() const {
    BodyPartAnchors anchors;
    for (const auto& [part, anchor] : _bodyParts) {
        // An anchor whose Ref gives null is left out, so the result can be shorter than the list
        // given to Set.
        if (Engine::Transform* transform = anchor.Get()) {
            anchors.emplace_back(part, transform);
        }
    }
    return anchors;
}

void CharacterSkinModelView::Init(Entities::Entity*) {
    SetNativeHead();
}

void CharacterSkinModelView::SetNativeHead() {
    Engine::GameObject* native = _nativeHead.Get();
    Engine::GameObject* helmet = _headForHelmet.Get();
    // With one head missing, hiding the other would leave the model headless, so neither is
    // touched.
    if (native != nullptr && helmet != nullptr) {
        native->SetActive(true);
        helmet->SetActive(false);
    }
}

void CharacterSkinModelView::SetHeadForHelmet() {
    Engine::GameObject* native = _nativeHead.Get();
    Engine::GameObject* helmet = _headForHelmet.Get();
    if (native != nullptr && helmet != nullptr) {
        native->SetActive(false);
        helmet->SetActive(true);
    }
}

} // namespace Core::Heroes
