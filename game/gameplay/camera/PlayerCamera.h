#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Core::Entities {
class Entity;
}

namespace Core::CameraRig {

/// The chase camera: every physics step it moves a share of the way to the target's position plus
/// the offset; the share is clamp01(smoothness × step × 25). Its rotation is left as authored.
class PlayerCamera final : public Engine::Component {
public:
    /// Follows `player` from now on.
    void Init(Entities::Entity& player);

    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    void SetSmoothness(float smoothness) { _smoothness = smoothness; }
    [[nodiscard]] Engine::Transform* Target() const { return _target.Get(); }

protected:
    void FixedUpdate() override;

private:
    float _smoothness = 0.5f;
    Engine::Vector3 _offset{0, 12, -10};
    Engine::Ref<Engine::Transform> _target;
    float _smoothnessMultiplier = 25.0f;
};

} // namespace Core::CameraRig
