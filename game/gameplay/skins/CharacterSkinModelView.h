#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"

namespace Core::Entities {
class Entity;
}

namespace Core::Heroes {

/// The root of a hero's model (its skin): the animator wrapper that drives it, the anchor of each
/// body part an item is worn on, the body's mesh and two heads, the bare one and the one worn
/// under a helmet.
class CharacterSkinModelView : public Engine::Component {
public:
    using BodyPartAnchors = Equipment::ItemsBackpackView::Anchors;

    /// What the model's author sets; either head may be missing.
    void Set(Entities::AnimatorInterlayer* playerAnimator, BodyPartAnchors bodyParts,
             Engine::MeshRenderer* skinnedMeshRenderer, Engine::GameObject* nativeHead,
             Engine::GameObject* headForHelmet);

    /// The animator wrapper, or nullptr for a model that does not move.
    [[nodiscard]] Entities::AnimatorInterlayer* PlayerAnimator() const { return _playerAnimator.Get(); }
    [[nodiscard]] BodyPartAnchors BodyParts() const;
    [[nodiscard]] Engine::MeshRenderer* SkinnedMeshRenderer() const { return _skinnedMeshRenderer.Get(); }

    /// Put on `entity`: the bare head shows.
    void Init(Entities::Entity* entity);
    /// Show the bare head and hide the helmet head, or the other way round; nothing unless both
    /// heads are set.
    void SetNativeHead();
    void SetHeadForHelmet();

private:
    Engine::Ref<Entities::AnimatorInterlayer> _playerAnimator;
    std::vector<std::pair<Equipment::BodyPart, Engine::Ref<Engine::Transform>>> _bodyParts;
    Engine::Ref<Engine::MeshRenderer> _skinnedMeshRenderer;
    Engine::Ref<Engine::GameObject> _nativeHead;
    Engine::Ref<Engine::GameObject> _headForHelmet;
};

} // namespace Core::Heroes
