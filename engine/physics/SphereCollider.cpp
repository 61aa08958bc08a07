/*
 * Gives the sphere in world space, worked out from the transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform* transform = GetTransform();
    Vector3 scale = transform->LossyScale();
    // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
    float factor = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return ColliderShape::Sphere(transform->TransformPoint(Center()), _radius * factor);
}

} // namespace Engine
