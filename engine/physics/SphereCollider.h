#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere around Center. The object's largest scale axis scales the radius.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    [[nodiscard]] ColliderShape WorldShape() const override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
