#pragma once

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

/// One shape of a rig: which primitive, how big, what colour and where on its bone.
struct RigPrimitive {
    RigPrimitive() = default;
    RigPrimitive(PrimitiveType shape, Vector3 size, Color color, Vector3 localPosition = {},
                 Quaternion localRotation = {})
        : shape(shape), size(size), color(color), localPosition(localPosition), localRotation(localRotation) {
    }

    /// Cube, Sphere, Cylinder or Capsule (cylinders and capsules stand along y).
    PrimitiveType shape = PrimitiveType::Cube;
    /// The size of the box around the shape, in metres: width (x), height (y), depth (z).
    Vector3 size = Vector3::One();
    Color color = Color::White();
    /// Where the shape's centre sits relative to its bone.
    Vector3 localPosition;
    Quaternion localRotation;
};

} // namespace Engine
