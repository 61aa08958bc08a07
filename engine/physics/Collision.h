#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

/// What a solid contact tells each of its two sides.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's body, or nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    /// A point between the two surfaces where they are closest.
    Vector3 point;
    /// Unit direction from the other collider toward this one.
    Vector3 normal;
    /// How far apart the surfaces are (within the contact skin); negative while they overlap.
    float separation = 0.0f;

    [[nodiscard]] GameObject* GetGameObject() const;
    [[nodiscard]] Transform* GetTransform() const;
};

} // namespace Engine
