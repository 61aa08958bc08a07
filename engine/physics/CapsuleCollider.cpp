/*
 * Works the world shape out afresh from the transform on each call, with absolute scales so that a
 * mirrored object keeps its radius and height.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform* transform = GetTransform();
    Vector3 scale = transform->LossyScale();
    float radius = _radius * std::max(std::abs(scale.x), std::abs(scale.z));
    return ColliderShape::Capsule(transform->TransformPoint(Center()), radius, _height * std::abs(scale.y));
}

} // namespace Engine
