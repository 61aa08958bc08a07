#pragma once

#include "engine/core/Component.h"

namespace UI::Extensions {

/// Spins its object about its local z axis, `Speed` degrees a second of game time (a loading icon).
class LoadingRotation final : public Engine::Component {
public:
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float degreesPerSecond) { _speed = degreesPerSecond; }

protected:
    void Update() override;

private:
    float _speed = 180.0f;
};

} // namespace UI::Extensions
