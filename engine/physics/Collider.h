#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Bounds.h"

#include <cstdint>

namespace Engine {

class Rigidbody;

/// Base of the shapes that take part in physics. A collider counts while it is enabled and its
/// object is active; disabling, deactivating or destroying it ends its contacts without an exit,
/// and it comes back with fresh enters. Its layer is its object's layer.
///
/// A solid collider without a body is static: moving bodies are pushed out of it. A trigger never
/// pushes; it reports what overlaps it, limited to the layers of its trigger mask.
class Collider : public Component {
public:
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    /// The layers a trigger reports (everything by default); solids ignore it.
    [[nodiscard]] LayerMask TriggerMask() const { return _triggerMask; }
    void SetTriggerMask(LayerMask mask) { _triggerMask = mask; }

    /// The layer of the collider's object.
    [[nodiscard]] int Layer() const;
    /// The shape's centre in the object's local space.
    [[nodiscard]] Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }

    /// The enabled body on this object or the nearest ancestor, or nullptr.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;
    /// The shape where the object's transform puts it now.
    [[nodiscard]] virtual ColliderShape WorldShape() const = 0;
    /// The axis-aligned box around the shape in the world.
    [[nodiscard]] Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

protected:
    Collider() = default;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    Vector3 _center;
    bool _isTrigger = false;
    LayerMask _triggerMask = LayerMask::Everything();
    bool _registered = false;
    /// Counts the times the collider came into the world, so contacts seen before a re-enable are
    /// told apart from those after it.
    uint32_t _activation = 0;
};

} // namespace Engine
