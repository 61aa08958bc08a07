/*
 * Keeps templates in a map by name and checks them on registration, so that a later lookup fails
 * only for an unknown name, and leaves the building to the container.
 */
#include "engine/core/ObjectTemplates.h"

#include "engine/di/DiContainer.h"

#include <stdexcept>

namespace Engine {

void ObjectTemplates::Register(ObjectTemplate objectTemplate) {
    if (objectTemplate.Name().empty()) {
        throw std::logic_error("An object template needs a name");
    }
    if (!objectTemplate.IsSet()) {
        throw std::logic_error("Object template \"" + objectTemplate.Name() + "\" has no builder");
    }
    // Copied first because the template is moved into the map below, while the error message still
    // needs its name.
    const std::string name = objectTemplate.Name();
    // On a duplicate, emplace keeps the existing entry, so the first registration stays in force.
    if (!_templates.emplace(name, std::move(objectTemplate)).second) {
        throw std::logic_error("Object template \"" + name + "\" is registered twice");
    }
}

void ObjectTemplates::Register(std::string name, ObjectTemplate::Builder builder) {
    Register(ObjectTemplate(std::move(name), std::move(builder)));
}

const ObjectTemplate& ObjectTemplates::Get(const std::string& name) const {
    auto found = _templates.find(name);
    if (found == _templates.end()) {
        throw std::out_of_range("No object template is registered as \"" + name + "\"");
    }
    // Map entries do not move when others are added, so this reference survives later
    // registrations.
    return found->second;
}

std::vector<std::string> ObjectTemplates::Names() const {
    std::vector<std::string> names;
    names.reserve(_templates.size());
    for (const auto& [name, objectTemplate] : _templates) {
        names.push_back(name);
    }
    return names;
}

GameObject* ObjectTemplates::Instantiate(const std::string& name, Transform* parent,
                                         DiContainer& container) const {
    return container.Instantiate(Get(name), parent);
}

} // namespace Engine
