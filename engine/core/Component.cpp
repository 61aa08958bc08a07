/*
 * Implements a component's enabled state and its removal from its game object, leaving the
 * resulting hook calls and the final disposal to Lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TypeName.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return _gameObject != nullptr ? _gameObject->GetTransform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before Lifecycle is told, so code it runs already sees the new state. With no Lifecycle,
    // only the flag changes.
    _enabled = enabled;
    if (Lifecycle::Exists()) {
        Lifecycle::Current().EnabledChanged(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy() && !IsDestroyed();
}

void Component::DestroyNow() {
    if (IsDestroyed()) {
        return;
    }
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Debug::LogError("Destroying the transform of '" + _gameObject->Name() +
                        "' is not allowed; destroy the game object instead");
        return;
    }
    // Tear-down comes first, while the component is still in its object's list and can be found
    // there.
    Lifecycle::Current().TearDown(this);
    auto& list = _gameObject->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase; otherwise erasing the slot would delete the
            // object whose method is running. Bury then receives it.
            std::unique_ptr<Component> self = std::move(*it);
            list.erase(it);
            Lifecycle::Current().Bury(std::move(self));
            return;
        }
    }
}

} // namespace Engine
