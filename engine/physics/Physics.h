#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

/// Queries on the running world's colliders, as they stand now. Without a runtime they find nothing.
class Physics {
public:
    /// See PhysicsWorld::OverlapSphere.
    [[nodiscard]] static std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, LayerMask layerMask = LayerMask::Everything(),
                  size_t maxResults = std::numeric_limits<size_t>::max(),
                  QueryTriggers triggers = QueryTriggers::Collide);
    /// See PhysicsWorld::OverlapSphere: fills `results` without allocating, returns the count.
    static size_t OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                                LayerMask layerMask = LayerMask::Everything(),
                                QueryTriggers triggers = QueryTriggers::Collide);
    /// See PhysicsWorld::Raycast.
    [[nodiscard]] static std::optional<RaycastHit>
    Raycast(Vector3 origin, Vector3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
            LayerMask layerMask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
};

} // namespace Engine
