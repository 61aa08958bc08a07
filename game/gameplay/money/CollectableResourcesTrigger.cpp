/*
 * Filters what enters a trigger sphere down to money pick-ups and passes them on through an event,
 * leaving the collecting to subscribers.
 */
#include "game/gameplay/money/CollectableResourcesTrigger.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/money/CollectableResource.h"

namespace Core::Environment {

void CollectableResourcesTrigger::Awake() {
    // A sphere assigned through SetSphereCollider before Awake is kept.
    if (!_sphereCollider) {
        _sphereCollider = GetComponent<Engine::SphereCollider>();
    }
}

float CollectableResourcesTrigger::Radius() const {
    const Engine::SphereCollider* sphere = _sphereCollider.Get();
    return sphere != nullptr ? sphere->Radius() : 0.0f;
}

void CollectableResourcesTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    // Only the collider's own object is searched, so a pick-up component on a parent is not
    // detected.
    if (auto* resource = other->GetGameObject()->GetComponent<CollectableResource>()) {
        ResourceDetected.Raise(resource);
    }
}

} // namespace Core::Environment
