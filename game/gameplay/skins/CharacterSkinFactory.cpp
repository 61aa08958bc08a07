/*
 * Instantiates the named hero model template under a parent and hands back its
 * CharacterSkinModelView, checking first that the name is registered and then that the copy has
 * the component.
 */
#include "game/gameplay/skins/CharacterSkinFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"

namespace Core::Heroes {

// The name is owned here, while the templates and the container are kept as pointers and must
// outlive the factory.
CharacterSkinFactory::CharacterSkinFactory(std::string characterSkinModelView,
                                           const Engine::ObjectTemplates& templates,
                                           Engine::DiContainer& container)
    : _characterSkinModelView(std::move(characterSkinModelView)), _templates(&templates),
      _container(&container) {}

CharacterSkinModelView* CharacterSkinFactory::Spawn(Engine::Transform* parent) const {
    if (!_templates->Contains(_characterSkinModelView)) {
        Engine::Debug::LogError("No hero model \"" + _characterSkinModelView +
                                "\": the fighter keeps its look");
        return nullptr;
    }
    Engine::GameObject* made = _templates->Instantiate(_characterSkinModelView, parent, *_container);
    auto* skin = made->GetComponent<CharacterSkinModelView>();
    if (skin == nullptr) {
        Engine::Debug::LogError("The template \"" + _characterSkinModelView + "\" is no hero model");
        // The copy already hangs under the parent, so it is removed here; skin is null and becomes
        // the result.
        Engine::Object::DestroyImmediate(made);
    }
    return skin;
}

} // namespace Core::Heroes
