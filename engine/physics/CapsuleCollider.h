#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// An upright capsule around Center: Height is its whole height, caps included, and it stays
/// upright whatever the object's rotation. The larger horizontal scale axis scales the radius, the
/// vertical one the height.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }

    [[nodiscard]] ColliderShape WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

} // namespace Engine
