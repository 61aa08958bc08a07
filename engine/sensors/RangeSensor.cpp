/*
 * Asks the physics world for the colliders overlapping a sphere at the object's position, with no
 * practical limit on their number, and hands the object each stands for to Sensor::Refresh.
 */
#include "engine/sensors/RangeSensor.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <limits>

namespace Engine {

void RangeSensor::Collect(std::vector<GameObject*>& found) {
    const auto colliders = PhysicsWorld::Current().OverlapSphere(
        GetTransform()->Position(), _radius, _detectionMask, std::numeric_limits<size_t>::max(), _triggers);
    for (Collider* collider : colliders) {
        found.push_back(DetectedObjectOf(*collider));
    }
}

} // namespace Engine
