#pragma once

#include "engine/core/Color.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

/// The proportions and colours of a humanoid rig, in metres. The defaults make a figure about
/// 1.8 m tall; bigger or squatter ones (bosses, monsters) change the sizes.
struct HumanoidLook {
    float legLength = 0.8f;
    float legThickness = 0.2f;
    /// Between the centres of the two legs.
    float hipWidth = 0.26f;
    float bodyHeight = 0.62f;
    float bodyWidth = 0.5f;
    float bodyDepth = 0.3f;
    PrimitiveType bodyShape = PrimitiveType::Cube;
    float headSize = 0.38f;
    PrimitiveType headShape = PrimitiveType::Sphere;
    float armLength = 0.62f;
    float armThickness = 0.15f;
    float handSize = 0.17f;

    Color bodyColor{0.2f, 0.5f, 0.9f, 1.0f};
    Color headColor{1.0f, 0.8f, 0.62f, 1.0f};
    Color armColor{0.2f, 0.5f, 0.9f, 1.0f};
    Color handColor{1.0f, 0.8f, 0.62f, 1.0f};
    Color legColor{0.25f, 0.25f, 0.35f, 1.0f};
};

} // namespace Engine
