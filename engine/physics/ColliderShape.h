#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

#include <optional>

namespace Engine {

/// A collider placed in the world, in one of two forms: a vertical capsule (a sphere when its
/// segment is empty) or a box turned about the vertical axis only.
struct ColliderShape {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    Vector3 center;
    /// Capsule: the radius around its axis.
    float radius = 0.0f;
    /// Capsule: half the distance between the centres of its two caps.
    float halfSegment = 0.0f;
    /// Box: half its size along its own axes.
    Vector3 halfSize;
    /// Box: its turn about y. Its x axis is (cos, 0, -sin) and its z axis (sin, 0, cos).
    float cosYaw = 1.0f;
    float sinYaw = 0.0f;

    [[nodiscard]] static ColliderShape Sphere(Vector3 center, float radius);
    /// A vertical capsule of total `height` (caps included); shorter than 2 × radius it is a sphere.
    [[nodiscard]] static ColliderShape Capsule(Vector3 center, float radius, float height);
    [[nodiscard]] static ColliderShape Box(Vector3 center, Vector3 size, float yawDegrees = 0.0f);

    /// The axis-aligned box around the shape.
    [[nodiscard]] Bounds WorldBounds() const;
};

/// How two shapes meet.
struct ShapeContact {
    /// Unit direction from the second shape toward the first: the way to push the first out.
    Vector3 normal;
    /// The distance between the surfaces; negative when they overlap (by that depth).
    float separation = 0.0f;
    /// A point between the two surfaces where they are closest.
    Vector3 point;
};

/// Where `a` and `b` are closest, exact for capsules and boxes against each other; between two
/// boxes that are apart the separation is that of the widest gap along their faces.
[[nodiscard]] ShapeContact ComputeContact(const ColliderShape& a, const ColliderShape& b);

struct ShapeRayHit {
    float distance = 0.0f;
    Vector3 normal;
};

/// Where a ray from `origin` along the unit `direction` first enters the shape, within
/// `maxDistance`; nothing when it starts inside or misses.
[[nodiscard]] std::optional<ShapeRayHit> RaycastShape(const ColliderShape& shape, Vector3 origin,
                                                      Vector3 direction, float maxDistance);

} // namespace Engine
