#pragma once

#include <string>

namespace Engine {
class DiContainer;
class ObjectTemplates;
class Transform;
} // namespace Engine

namespace Core::Heroes {

class CharacterSkinModelView;

/// Makes copies of one hero model template.
class CharacterSkinFactory {
public:
    CharacterSkinFactory(std::string characterSkinModelView, const Engine::ObjectTemplates& templates,
                         Engine::DiContainer& container);

    /// A new copy under `parent`; nullptr (with an error logged) when the template is unknown or
    /// makes no CharacterSkinModelView, and then nothing is left behind.
    CharacterSkinModelView* Spawn(Engine::Transform* parent) const;

private:
    std::string _characterSkinModelView;
    const Engine::ObjectTemplates* _templates;
    Engine::DiContainer* _container;
};

} // namespace Core::Heroes
