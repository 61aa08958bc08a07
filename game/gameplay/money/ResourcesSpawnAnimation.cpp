/*
 * Runs two scale tweens in sequence, up to the target plus a fixed amount per axis, then back:
 * scale 1 with 0.2 added peaks at 1.2.
 */
#include "game/gameplay/money/ResourcesSpawnAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Core::Environment {

void ResourcesSpawnAnimation::Play(Engine::Transform* transform, Engine::Vector3 scale) {
    Kill();
    _sequence = Engine::Tweens::NewSequence();
    _sequence
        .Append(Engine::Tweens::Scale(transform, scale + Engine::Vector3::One() * _multiplyScale, _timeIn))
        .Append(Engine::Tweens::Scale(transform, scale, _timeOut));
}

} // namespace Core::Environment
