/*
 * Moves the camera part of the way to its target plus offset on each fixed step, so it slows as it
 * closes in.
 */
#include "game/gameplay/camera/PlayerCamera.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/gameplay/entities/Entity.h"

namespace Core::CameraRig {

void PlayerCamera::Init(Entities::Entity& player) {
    _target = Engine::Ref<Engine::Transform>(player.GetTransform());
}

void PlayerCamera::FixedUpdate() {
    Engine::Transform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    // Capped at 1 so a step cannot overshoot; 0.1 covers a tenth of the gap.
    const float k =
        Engine::Mathf::Clamp01(_smoothness * Engine::Time::FixedDeltaTime() * _smoothnessMultiplier);
    const Engine::Vector3 position = GetTransform()->Position();
    GetTransform()->SetPosition(position + k * ((target->Position() + _offset) - position));
}

} // namespace Core::CameraRig
