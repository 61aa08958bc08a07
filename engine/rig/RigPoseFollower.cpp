/*
 * Copies the pose of one rig onto another by pairing bones of the same name. Follow does the slow
 * name search once and stores the pairs with their rest positions; LateUpdate then only walks that
 * list. Bones added or renamed later are not picked up until Follow is called again.
 */
#include "engine/rig/RigPoseFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {

// Gathers depth-first everything below the node that has no renderer. Objects with a renderer are
// left out, but the walk still goes on beneath them.
void CollectBones(Transform& node, Rig& source, std::vector<Transform*>& bones) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Transform* child = node.GetChild(i);
        if (child->GetGameObject()->GetComponent<MeshRenderer>() == nullptr) {
            bones.push_back(child);
        }
        CollectBones(*child, source, bones);
    }
}

} // namespace

void RigPoseFollower::Follow(Rig* source) {
    _source = source;
    // Cleared before the checks, so Follow(nullptr) also stops an earlier pairing.
    _pairs.clear();
    Rig* own = GetComponent<Rig>();
    if (source == nullptr || own == nullptr) {
        return;
    }
    std::vector<Transform*> bones;
    CollectBones(*own->GetTransform(), *source, bones);
    for (Transform* bone : bones) {
        Transform* match = source->FindAnchor(bone->GetGameObject()->Name());
        // A bone that shares its name with the source's root or with one of its meshes has no real
        // counterpart there, so it stays unpaired.
        if (match == nullptr || match == source->GetTransform() ||
            match->GetGameObject()->GetComponent<MeshRenderer>() != nullptr) {
            continue;
        }
        // The positions at this moment become the rest pose, so both rigs should stand in matching
        // poses when Follow is called.
        _pairs.push_back({bone, match, bone->LocalPosition(), match->LocalPosition()});
    }
}

void RigPoseFollower::LateUpdate() {
    for (const Pair& pair : _pairs) {
        Transform* target = pair.target.Get();
        const Transform* source = pair.source.Get();
        if (target == nullptr || source == nullptr) {
            continue;
        }
        target->SetLocalRotation(source->LocalRotation());
        // Only the offset carries over. With rests at y = 1.2 here and 0.6 in the source, a source
        // bone now at 0.7 puts this one at 1.3.
        target->SetLocalPosition(pair.targetRest + (source->LocalPosition() - pair.sourceRest));
    }
}

} // namespace Engine
