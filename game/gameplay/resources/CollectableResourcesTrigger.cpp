/*
 * Turns physics trigger entries into ResourceDetected events for colliders whose own object
 * carries a resource. The radius is read from the sphere at each call, and is 0 without one.
 */
#include "game/gameplay/resources/CollectableResourcesTrigger.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/resources/CollectableResource.h"

namespace Core::Resources {

void CollectableResourcesTrigger::Awake() {
    // A collider that is already set is kept; the lookup only fills an empty reference.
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
    if (auto* resource = other->GetGameObject()->GetComponent<CollectableResource>()) {
        ResourceDetected.Raise(resource);
    }
}

} // namespace Core::Resources
