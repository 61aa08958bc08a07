#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform* transform = GetTransform();
    ColliderShape shape = ColliderShape::Box(transform->TransformPoint(Center()),
                                             Vector3::Scale(_size, transform->LossyScale()));
    // The turn about y, read from the forward axis (or from the right axis when facing straight up).
    Vector3 forward = transform->Forward();
    float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (length > 1e-6f) {
        shape.sinYaw = forward.x / length;
        shape.cosYaw = forward.z / length;
    } else {
        Vector3 right = transform->Right();
        length = std::sqrt(right.x * right.x + right.z * right.z);
        if (length > 1e-6f) {
            shape.cosYaw = right.x / length;
            shape.sinYaw = -right.z / length;
        }
    }
    return shape;
}

} // namespace Engine
