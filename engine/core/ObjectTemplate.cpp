/*
 * Builds object trees from templates, with Instantiate holding an ActivationGroup open so that
 * components wake only after the builder has finished.
 */
#include "engine/core/ObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

#include <stdexcept>

namespace Engine {

GameObject* ObjectTemplate::Build(Transform* parent) const {
    if (!_builder) {
        throw std::logic_error("Cannot instantiate an empty object template");
    }
    GameObject* root = _createRoot ? _createRoot(_name, parent) : GameObject::Create(_name, parent);
    try {
        _builder(*root);
    } catch (...) {
        // A throwing builder leaves a partial tree, which is destroyed before the caller sees the
        // exception.
        Object::DestroyImmediate(root);
        throw;
    }
    return root;
}

GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    ActivationGroup group;
    GameObject* root = objectTemplate.Build(parent);
    group.Release();
    return root;
}

} // namespace Engine
