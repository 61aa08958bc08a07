/*
 * Reports the objects behind the colliders touching one watched collider. The collider is looked
 * up at every collection, so a chosen one that no longer exists gives way to the object's own.
 */
#include "engine/sensors/TriggerSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider* TriggerSensor::GetCollider() const {
    if (Collider* chosen = _collider.Get()) {
        return chosen;
    }
    return GetComponent<Collider>();
}

void TriggerSensor::Collect(std::vector<GameObject*>& found) {
    Collider* watched = GetCollider();
    if (watched == nullptr) {
        return;
    }
    for (Collider* other : PhysicsWorld::Current().ContactsOf(*watched)) {
        found.push_back(DetectedObjectOf(*other));
    }
}

} // namespace Engine
