#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

class Collider;

/// Where a ray first met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    /// The surface's outward unit normal at the point.
    Vector3 normal;
    /// From the ray's origin to the point.
    float distance = 0.0f;
};

} // namespace Engine
