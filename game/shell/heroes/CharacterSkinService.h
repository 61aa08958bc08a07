#pragma once

#include <string>

namespace Engine {
class DiContainer;
class ObjectTemplates;
} // namespace Engine
namespace Core::Entities {
class Entity;
}

namespace Core::Heroes {

class CharacterSkinModelView;
class ISkinning;
class SwitchCharacterService;

/// Puts a hero's model on a fighter: the selected hero's on the player, a fight configuration's on
/// an AI rival. Each returns the new skin, or nullptr when the fighter has no place for one, or
/// (with an error logged) when the model cannot be made; the fighter then keeps the look it had.
class CharacterSkinService {
public:
    CharacterSkinService(SwitchCharacterService& switchCharacterService,
                         const Engine::ObjectTemplates& templates, Engine::DiContainer& container);

    CharacterSkinModelView* CreateSkinFromSelected(Entities::Entity& entity);
    CharacterSkinModelView* CreateSkinFromSelected(ISkinning& skinning);
    CharacterSkinModelView* CreateSkin(ISkinning& skinning, const std::string& skin);
    CharacterSkinModelView* CreateSkin(Entities::Entity& entity, const std::string& skin);

    /// The first ISkinning on the entity's object or its children, or nullptr.
    [[nodiscard]] static ISkinning* FindSkinning(Entities::Entity& entity);

private:
    SwitchCharacterService* _switchCharacterService;
    const Engine::ObjectTemplates* _templates;
    Engine::DiContainer* _container;
};

} // namespace Core::Heroes
