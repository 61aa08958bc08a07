/*
 * Makes hero models and hands them to the part of a fighter that wears them. The four public
 * overloads narrow down to the last one: an entity is first reduced to its ISkinning, and the
 * selected hero to its model name, before the factory spawns the model under the skinning's
 * parent.
 */
#include "game/shell/heroes/CharacterSkinService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/skins/CharacterSkinFactory.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/gameplay/skins/ISkinning.h"
#include "game/shell/heroes/SwitchCharacterService.h"

namespace Core::Heroes {

// The three arguments are kept as plain pointers and not owned, so they must outlive the service.
CharacterSkinService::CharacterSkinService(SwitchCharacterService& switchCharacterService,
                                           const Engine::ObjectTemplates& templates,
                                           Engine::DiContainer& container)
    : _switchCharacterService(&switchCharacterService), _templates(&templates), _container(&container) {}

ISkinning* CharacterSkinService::FindSkinning(Entities::Entity& entity) {
    // A fighter made without a place for a hero model keeps the figure it was made with.
    return entity.GetGameObject()->GetComponentInChildren<ISkinning>(true);
}

CharacterSkinModelView* CharacterSkinService::CreateSkinFromSelected(Entities::Entity& entity) {
    ISkinning* skinning = FindSkinning(entity);
    return skinning != nullptr ? CreateSkinFromSelected(*skinning) : nullptr;
}

CharacterSkinModelView* CharacterSkinService::CreateSkinFromSelected(ISkinning& skinning) {
    // The selection is read at the time of the call; a skin already made does not follow a later
    // change.
    return CreateSkin(skinning, _switchCharacterService->SelectedCharacter().SkinCharacter);
}

CharacterSkinModelView* CharacterSkinService::CreateSkin(Entities::Entity& entity, const std::string& skin) {
    ISkinning* skinning = FindSkinning(entity);
    return skinning != nullptr ? CreateSkin(*skinning, skin) : nullptr;
}

CharacterSkinModelView* CharacterSkinService::CreateSkin(ISkinning& skinning, const std::string& skin) {
    CharacterSkinModelView* made =
        CharacterSkinFactory(skin, *_templates, *_container).Spawn(skinning.Parent());
    if (made == nullptr) {
        return nullptr;
    }
    // The order matters: InitSkinning is handed a skin that already knows its entity.
    made->Init(skinning.Entity());
    skinning.InitSkinning(*made);
    return made;
}

} // namespace Core::Heroes
