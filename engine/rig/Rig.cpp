/*
 * Builds a tree of named transforms with primitive meshes under them, moves parts in and out of
 * that tree, and flattens it into a single mesh. The transform tree is the only state: nothing is
 * cached, so a lookup or a bake walks the tree as it stands at that moment. Bones returned by
 * AddBone serve as parents for later bones and primitives, and Attach reaches them again by name
 * through FindAnchor. Bake reads the tree without changing it.
 */
#include "engine/rig/Rig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <deque>
#include <memory>

namespace Engine {

namespace {

// Cylinders and capsules are 2 tall in their meshes, the other shapes 1.
Vector3 MeshScale(const RigPrimitive& primitive) {
    Vector3 scale = primitive.size;
    if (primitive.shape == PrimitiveType::Cylinder || primitive.shape == PrimitiveType::Capsule) {
        // Example: a capsule meant to be 0.9 m tall gets a y scale of 0.45, and its 2 m mesh then
        // comes out at 2 * 0.45 = 0.9.
        scale.y *= 0.5f;
    }
    return scale;
}

} // namespace

Rig* Rig::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent)->AddComponent<Rig>();
}

Transform* Rig::AddBone(std::string name, Transform* parent, Vector3 localPosition) {
    Transform* bone =
        GameObject::Create(std::move(name), parent != nullptr ? parent : GetTransform())->GetTransform();
    bone->SetLocalPosition(localPosition);
    return bone;
}

GameObject* Rig::AddPrimitive(std::string name, const RigPrimitive& primitive, Transform* parent) {
    GameObject* object = PrimitiveMesh::CreateObject(primitive.shape, std::move(name),
                                                     parent != nullptr ? parent : GetTransform());
    Transform* transform = object->GetTransform();
    transform->SetLocalPosition(primitive.localPosition);
    transform->SetLocalRotation(primitive.localRotation);
    // The scale sits on the primitive's own object, never on its bone, so other children of the
    // bone are not stretched. Something parented to the primitive itself would be.
    transform->SetLocalScale(MeshScale(primitive));
    // The name was moved away above, so the material takes it from the object. The renderer is
    // used without a null check: CreateObject has to supply one.
    object->GetComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>(object->Name(), primitive.color));
    return object;
}

Transform* Rig::FindAnchor(std::string_view name) const {
    // A queue gives the level-by-level order. If the root has children Body and Hand, and Body
    // holds another Hand, the visits go root, Body, outer Hand, so the outer one is returned.
    // Within a level the earlier child wins.
    std::deque<Transform*> level{GetTransform()};
    while (!level.empty()) {
        Transform* transform = level.front();
        level.pop_front();
        if (transform->GetGameObject()->Name() == name) {
            return transform;
        }
        for (int i = 0; i < transform->ChildCount(); ++i) {
            level.push_back(transform->GetChild(i));
        }
    }
    return nullptr;
}

bool Rig::Attach(GameObject& part, std::string_view anchor) {
    Transform* at = FindAnchor(anchor);
    Transform* transform = part.GetTransform();
    // Putting the root, or an object above it, under one of the rig's own transforms would close a
    // loop in the tree. The tests come before SetParent, so a refusal changes nothing.
    if (at == nullptr || transform == GetTransform() || GetTransform()->IsChildOf(transform)) {
        return false;
    }
    transform->SetParent(at, false);
    return true;
}

bool Rig::Detach(GameObject& part, Transform* newParent) {
    Transform* transform = part.GetTransform();
    if (transform == GetTransform() || !transform->IsChildOf(GetTransform())) {
        return false;
    }
    // A new parent that is the part itself or lies inside it would also make a loop, so this case
    // returns false too.
    if (newParent != nullptr && (newParent == transform || newParent->IsChildOf(transform))) {
        return false;
    }
    transform->SetParent(newParent, true);
    return true;
}

void Rig::Bake(Mesh& into) const {
    const Transform* root = GetTransform();
    // The root's scale is left out on purpose, so it stays in the baked vertices. Example without
    // rotation: a root at x = 5 with scale 2 puts a vertex of local x = 1 at world x = 7, and this
    // matrix takes it to 2, not back to 1.
    const Matrix4x4 toRig = Matrix4x4::TRS(root->Position(), root->Rotation(), Vector3::One()).Inverse();
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const MeshRenderer* renderer : GetGameObject()->GetComponentsInChildren<MeshRenderer>()) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!renderer->Enabled() || filter == nullptr || !filter->GetMesh()) {
            continue;
        }
        const Mesh& mesh = *filter->GetMesh();
        const Matrix4x4 m = toRig * renderer->GetTransform()->LocalToWorldMatrix();
        // Normals go through the inverse transpose, so squashed shapes keep their shading.
        const Matrix4x4 inverse = m.Inverse();
        // Each mesh numbers its vertices from 0, so its indices shift by what is already stored.
        // After a first shape of 24 vertices, index 0 of the second becomes 24.
        const int base = static_cast<int>(vertices.size());
        for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
            vertices.push_back(m.MultiplyPoint3x4(mesh.Vertices()[i]));
            // Missing normals and UVs are filled in, so that both arrays stay as long as the
            // vertex array whatever the source mesh holds.
            Vector3 n = i < mesh.Normals().size() ? mesh.Normals()[i] : Vector3::Zero();
            // With y scaled by 0.5 the inverse holds 2 on that axis, so a normal (0.6, 0.8, 0)
            // becomes (0.6, 1.6, 0) before it is normalised: it leans towards y, as the flattened
            // surface does.
            normals.push_back(
                Vector3{inverse.At(0, 0) * n.x + inverse.At(1, 0) * n.y + inverse.At(2, 0) * n.z,
                        inverse.At(0, 1) * n.x + inverse.At(1, 1) * n.y + inverse.At(2, 1) * n.z,
                        inverse.At(0, 2) * n.x + inverse.At(1, 2) * n.y + inverse.At(2, 2) * n.z}
                    .Normalized());
            uv.push_back(i < mesh.UV().size() ? mesh.UV()[i] : Vector2{});
        }
        for (int index : mesh.Triangles()) {
            triangles.push_back(base + index);
        }
    }
    into.SetGeometry(std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
    // Separate shapes can cover each other, so their faces must be sorted.
    into.SetConvex(false);
}

} // namespace Engine
