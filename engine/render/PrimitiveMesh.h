#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Transform;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// The built-in shapes, generated once and shared (read-only). Sizes, in local units:
/// - Sphere: diameter 1.
/// - Capsule: diameter 1, height 2 along y (hemispheres included).
/// - Cylinder: diameter 1, height 2 along y.
/// - Cube: 1 on every side.
/// - Plane: 10 x 10 on the xz plane, facing up (+y), cut into 10 x 10 squares.
/// - Quad: 1 x 1 on the xy plane, facing -z (towards a camera that looks along +z).
/// All are centred on the origin.
class PrimitiveMesh {
public:
    [[nodiscard]] static std::shared_ptr<const Mesh> Get(PrimitiveType type);
    /// A new mesh of the shape, for callers that want to edit it.
    [[nodiscard]] static Mesh Build(PrimitiveType type);
    /// A new object with a mesh filter holding the shape and a mesh renderer with the default material.
    static GameObject* CreateObject(PrimitiveType type, std::string name, Transform* parent = nullptr);
};

} // namespace Engine
