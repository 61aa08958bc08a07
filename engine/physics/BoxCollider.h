#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box around Center, Size long on the object's axes. It follows the object's turn about the
/// vertical axis only; tilts are ignored, so the box stays level.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    [[nodiscard]] ColliderShape WorldShape() const override;

private:
    Vector3 _size = Vector3::One();
};

} // namespace Engine
