#pragma once

#include "engine/rig/HumanoidLook.h"

#include <string>

namespace Engine {

class Rig;
class Transform;

/// A two-legged figure of primitives, facing +z with its feet on the root's origin. Its bones:
///
/// ```
/// root (Rig)
///   Body        at the hips; the torso stands on it
///     Head      at the neck; the head sits on it
///     LeftArm   at the left shoulder (-x); the arm hangs down from it
///       LeftHand  at the end of the arm
///     RightArm  at the right shoulder (+x)
///       RightHand
///     Back      on the middle of the back, facing -z
///   LeftLeg     at the left hip; the leg hangs down to the ground
///   RightLeg    at the right hip
/// ```
///
/// Turning a limb's bone swings the limb about its joint; parts attached to a hand or to the back
/// move with it.
class Humanoid {
public:
    static constexpr const char* Body = "Body";
    static constexpr const char* Head = "Head";
    static constexpr const char* LeftArm = "LeftArm";
    static constexpr const char* RightArm = "RightArm";
    static constexpr const char* LeftHand = "LeftHand";
    static constexpr const char* RightHand = "RightHand";
    static constexpr const char* LeftLeg = "LeftLeg";
    static constexpr const char* RightLeg = "RightLeg";
    static constexpr const char* Back = "Back";

    /// A new humanoid named `name` under `parent` (or at the root of the scene being built).
    static Rig* Create(const HumanoidLook& look, std::string name, Transform* parent = nullptr);

    /// How tall the figure stands: legs, body and head.
    [[nodiscard]] static float Height(const HumanoidLook& look) {
        return look.legLength + look.bodyHeight + look.headSize;
    }
};

} // namespace Engine
