/*
 * Builds a figure from bones and primitive meshes, sized entirely by the look. Each bone sits at a
 * joint and its mesh is shifted away from it, so turning the bone swings the part about the joint.
 * Parents are added before their children, because each bone needs its parent's transform.
 */
#include "engine/rig/Humanoid.h"

#include "engine/core/GameObject.h"
#include "engine/rig/Rig.h"

namespace Engine {

Rig* Humanoid::Create(const HumanoidLook& look, std::string name, Transform* parent) {
    Rig* rig = Rig::Create(std::move(name), parent);

    // The root lies at the feet, so the hips are one leg length up.
    Transform* body = rig->AddBone(Body, nullptr, {0, look.legLength, 0});
    rig->AddPrimitive("Torso",
                      {look.bodyShape,
                       {look.bodyWidth, look.bodyHeight, look.bodyDepth},
                       look.bodyColor,
                       {0, look.bodyHeight * 0.5f, 0}},
                      body);

    Transform* head = rig->AddBone(Head, body, {0, look.bodyHeight, 0});
    rig->AddPrimitive("HeadMesh",
                      {look.headShape,
                       {look.headSize, look.headSize, look.headSize},
                       look.headColor,
                       {0, look.headSize * 0.5f, 0}},
                      head);

    // Half of each width puts the arm's inner side against the torso: a body 0.5 wide and an arm
    // 0.1 thick give 0.3.
    const float shoulderX = (look.bodyWidth + look.armThickness) * 0.5f;
    const float shoulderY = look.bodyHeight - look.armThickness * 0.5f;
    // The side is -1 for left (-x) and 1 for right, and mirrors the x offset.
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        Transform* arm = rig->AddBone(left ? LeftArm : RightArm, body, {side * shoulderX, shoulderY, 0});
        rig->AddPrimitive(left ? "LeftArmMesh" : "RightArmMesh",
                          {PrimitiveType::Capsule,
                           {look.armThickness, look.armLength, look.armThickness},
                           look.armColor,
                           {0, -look.armLength * 0.5f, 0}},
                          arm);
        Transform* hand = rig->AddBone(left ? LeftHand : RightHand, arm, {0, -look.armLength, 0});
        rig->AddPrimitive(
            left ? "LeftHandMesh" : "RightHandMesh",
            {PrimitiveType::Sphere, {look.handSize, look.handSize, look.handSize}, look.handColor}, hand);
    }

    Transform* back = rig->AddBone(Back, body, {0, look.bodyHeight * 0.55f, -look.bodyDepth * 0.5f});
    // A half turn about y points the bone's forward axis to -z, so parts attached here face
    // backwards.
    back->SetLocalRotation(Quaternion::Euler(0, 180, 0));

    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        // Legs hang from the root, not from Body, so moving or leaning the body leaves the feet
        // where they are.
        Transform* leg = rig->AddBone(left ? LeftLeg : RightLeg, nullptr,
                                      {side * look.hipWidth * 0.5f, look.legLength, 0});
        rig->AddPrimitive(left ? "LeftLegMesh" : "RightLegMesh",
                          {PrimitiveType::Capsule,
                           {look.legThickness, look.legLength, look.legThickness},
                           look.legColor,
                           {0, -look.legLength * 0.5f, 0}},
                          leg);
    }
    return rig;
}

} // namespace Engine
