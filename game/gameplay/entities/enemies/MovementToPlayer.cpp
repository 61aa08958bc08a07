/*
 * Steers its object straight at the player, reading both positions anew each physics step; a
 * target set before injection takes precedence over the container's.
 */
#include "game/gameplay/entities/enemies/MovementToPlayer.h"

#include "engine/di/DiContainer.h"

namespace Core::Entities::Enemies {

void MovementToPlayer::Construct(Engine::DiContainer& container) {
    if (_movementTarget.Get() == nullptr) {
        _movementTarget = container.TryResolve<Player::Player>();
    }
}

void MovementToPlayer::FixedUpdate() {
    Player::Player* target = _movementTarget.Get();
    if (target == nullptr || target->IsDead()) {
        Stop();
        return;
    }
    Engine::Vector3 direction = target->GetTransform()->Position() - GetTransform()->Position();
    // Height is ignored: an offset of (3, 2, 4) becomes (3, 0, 4).
    direction.y = 0.0f;
    Move(direction);
}

} // namespace Core::Entities::Enemies
