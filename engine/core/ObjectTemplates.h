#pragma once

#include "engine/core/ObjectTemplate.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class DiContainer;
class GameObject;
class Transform;

/// The registry of object templates by name: configuration assets name the template of a platform,
/// a coin or a fighter, and the code that needs one instantiates it by that name.
///
///     ObjectTemplates templates;
///     templates.Register("Coin", [](GameObject& root) { ... });
///     GameObject* coin = templates.Instantiate("Coin", parent, container);
///
/// Names are unique: registering a name twice is an error (a later registration silently winning
/// would hide an authoring mistake). The registry owns its templates; a template reached through
/// Get stays valid until the registry is destroyed.
class ObjectTemplates {
public:
    /// Adds a template; throws std::logic_error when the name is empty or already registered.
    void Register(ObjectTemplate objectTemplate);
    void Register(std::string name, ObjectTemplate::Builder builder);

    [[nodiscard]] bool Contains(const std::string& name) const { return _templates.count(name) != 0; }
    /// The template named `name`; throws std::out_of_range naming it when there is none.
    [[nodiscard]] const ObjectTemplate& Get(const std::string& name) const;
    /// Every registered name, sorted.
    [[nodiscard]] std::vector<std::string> Names() const;

    /// Builds a copy of the named template under `parent` (or at the root of the creation scene),
    /// gives its components their Construct call from `container`, then wakes it. Throws
    /// std::out_of_range when the name is not registered, before anything is built.
    GameObject* Instantiate(const std::string& name, Transform* parent, DiContainer& container) const;

private:
    std::map<std::string, ObjectTemplate> _templates;
};

} // namespace Engine
