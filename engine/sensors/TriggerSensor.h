#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/sensors/Sensor.h"

namespace Engine {

/// Detects the objects inside a trigger collider: those the collider is in contact with after each
/// physics step. The collider's trigger mask decides which layers count.
class TriggerSensor final : public Sensor {
public:
    /// The collider it watches; by default the first collider on its own object.
    [[nodiscard]] Collider* GetCollider() const;
    void SetCollider(Collider* collider) { _collider = collider; }

protected:
    void Collect(std::vector<GameObject*>& found) override;

private:
    Ref<Collider> _collider;
};

} // namespace Engine
