#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/sensors/Sensor.h"

namespace Engine {

/// Detects the objects whose colliders overlap a sphere around its object's position.
class RangeSensor final : public Sensor {
public:
    /// In world metres; the object's scale does not change it.
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Only colliders on these layers are seen (every layer by default).
    [[nodiscard]] LayerMask DetectionMask() const { return _detectionMask; }
    void SetDetectionMask(LayerMask mask) { _detectionMask = mask; }
    /// Whether trigger colliders are seen too (they are by default).
    [[nodiscard]] QueryTriggers Triggers() const { return _triggers; }
    void SetTriggers(QueryTriggers triggers) { _triggers = triggers; }

protected:
    void Collect(std::vector<GameObject*>& found) override;

private:
    float _radius = 1.0f;
    LayerMask _detectionMask = LayerMask::Everything();
    QueryTriggers _triggers = QueryTriggers::Collide;
};

} // namespace Engine
