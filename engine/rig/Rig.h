#pragma once

#include "engine/core/Component.h"
#include "engine/rig/RigPrimitive.h"

#include <string>
#include <string_view>

namespace Engine {

class Mesh;

/// A model made of primitives: the root of a tree of objects whose named transforms are its bones
/// (what clips turn) and anchors (where parts attach: hands for weapons, the back for a stack),
/// with primitive meshes hanging from them.
///
/// Attached parts become children of their anchor and keep their local placement, so they follow
/// it; the rig does not own them beyond the tree, and destroying the rig destroys what is attached.
///
/// ```
/// Rig* rig = Rig::Create("Crate");
/// Transform* lid = rig->AddBone("Lid", nullptr, {0, 1, 0});
/// rig->AddPrimitive("Box", {PrimitiveType::Cube, {1, 1, 1}, Color::Red(), {0, 0.5f, 0}});
/// rig->AddPrimitive("LidMesh", {PrimitiveType::Cube, {1, 0.1f, 1}, Color::Red()}, lid);
/// rig->Attach(*coin, "Lid");
/// ```
class Rig : public Component {
public:
    Rig() = default;

    /// A new object named `name` under `parent` (or at the root of the scene being built) with a Rig.
    static Rig* Create(std::string name, Transform* parent = nullptr);

    /// An empty transform named `name` under `parent` (the rig's root when null), at
    /// `localPosition`: a bone or an anchor.
    Transform* AddBone(std::string name, Transform* parent = nullptr, Vector3 localPosition = {});
    /// A primitive mesh named `name` under `parent` (the rig's root when null), with a material of
    /// its own in the primitive's colour.
    GameObject* AddPrimitive(std::string name, const RigPrimitive& primitive, Transform* parent = nullptr);

    /// The transform named `name` in the rig (the root included), searching level by level, so the
    /// rig's own bones win over same-named objects inside attached parts; nullptr when none is.
    [[nodiscard]] Transform* FindAnchor(std::string_view name) const;

    /// Puts `part` under the anchor keeping its local position, rotation and scale as its offset
    /// from the anchor, so it follows the anchor from now on. False, with `part` left where it
    /// was, when the rig has no such anchor or `part` is the rig or holds it.
    bool Attach(GameObject& part, std::string_view anchor);
    /// Takes `part` out of the rig to `newParent` (the scene's root when null), keeping its world
    /// placement. False, with nothing changed, when `part` is not inside this rig.
    bool Detach(GameObject& part, Transform* newParent = nullptr);

    /// Replaces `into` with every primitive of the rig drawn now (active objects with an enabled
    /// MeshRenderer and a mesh, attached parts included) at its current pose, in the space of the
    /// root's position and turn: an object placed at the root's position and rotation, unscaled,
    /// shows the copy over the rig. Shapes come in the tree's depth-first order.
    void Bake(Mesh& into) const;
};

} // namespace Engine
