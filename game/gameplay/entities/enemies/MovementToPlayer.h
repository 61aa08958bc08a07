#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/MovementBase.h"
#include "game/gameplay/entities/player/Player.h"

namespace Core::Entities::Enemies {

/// Chases the arena hero (from the scene container) every physics step; a fallen hero is chased no
/// more and the chaser stands.
class MovementToPlayer final : public MovementBase {
public:
    void SetMovementTarget(Player::Player* target) { _movementTarget = target; }

protected:
    void Construct(Engine::DiContainer& container) override;
    void FixedUpdate() override;

private:
    Engine::Ref<Player::Player> _movementTarget;
};

} // namespace Core::Entities::Enemies
