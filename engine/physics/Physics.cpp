/*
 * Hands each query to the current world, which does the searching. PhysicsWorld::Current asserts
 * that a world exists, so each function tests Exists first and answers its absence with an empty
 * list, zero or nullopt, just as for a search that finds nothing.
 */
#include "engine/physics/Physics.h"

namespace Engine {

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layerMask,
                                              size_t maxResults, QueryTriggers triggers) {
    if (!PhysicsWorld::Exists()) {
        return {};
    }
    return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, maxResults, triggers);
}

size_t Physics::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, LayerMask layerMask,
                              QueryTriggers triggers) {
    if (!PhysicsWorld::Exists()) {
        // The caller's buffer is left as it was.
        return 0;
    }
    return PhysicsWorld::Current().OverlapSphere(center, radius, results, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask layerMask, QueryTriggers triggers) {
    if (!PhysicsWorld::Exists()) {
        return std::nullopt;
    }
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

} // namespace Engine
