#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/gameplay/skins/ISkinning.h"

namespace Core::Heroes {

/// Puts a skin on its fighter: the old skin goes, the fighter's animator and the items it shows
/// move to the new one. A fighter template may carry a stand-in look (a child "DefaultLook"), unseen
/// once a skin is worn; a skin without an animator of its own takes the look's animated pose.
class CharacterSkinningProvider final : public Engine::Component, public ISkinning {
public:
    static constexpr const char* DefaultLookName = "DefaultLook";

    /// What the template's author sets.
    void Set(Entities::Entity* entity, Equipment::ItemsBackpackView* itemsBackpackView);

    [[nodiscard]] Entities::Entity* Entity() const override { return _entity.Get(); }
    [[nodiscard]] Engine::Transform* Parent() const override { return GetTransform(); }
    void InitSkinning(CharacterSkinModelView& skin) override;

    /// The skin worn now, or nullptr.
    [[nodiscard]] CharacterSkinModelView* CachedSkin() const { return _cachedSkin.Get(); }

private:
    Engine::Ref<Entities::Entity> _entity;
    Engine::Ref<Equipment::ItemsBackpackView> _itemsBackpackView;
    Engine::Ref<CharacterSkinModelView> _cachedSkin;
};

} // namespace Core::Heroes
