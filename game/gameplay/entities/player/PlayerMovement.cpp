/*
 * Turns stick readings into ground movement: SetInput subscribes InputHandle to the input, and the
 * move direction goes on to MovementBase until OnDestroy drops the subscription.
 */
#include "game/gameplay/entities/player/PlayerMovement.h"

#include "engine/di/DiContainer.h"
#include "game/gameplay/input/IPlayerMovementInput.h"

namespace Core::Entities::Player {

void PlayerMovement::Construct(Engine::DiContainer& container) {
    if (auto* input = container.TryResolve<Input::IPlayerMovementInput>()) {
        SetInput(*input);
    }
}

void PlayerMovement::SetInput(Input::IPlayerMovementInput& input) {
    _input = &input;
    _moveDirectionChanged =
        input.MoveDirectionChanged().Subscribe([this](Engine::Vector2 value) { InputHandle(value); });
}

void PlayerMovement::InputHandle(Engine::Vector2 input) {
    // Only the direction of the push counts, not its strength: a reading of (0.3, 0.4) becomes
    // (0.6, 0.8) and moves the hero along (0.6, 0, 0.8).
    const Engine::Vector2 direction = input.Normalized();
    Move(Engine::Vector3{direction.x, 0.0f, direction.y});
}

void PlayerMovement::OnDestroy() {
    _moveDirectionChanged = {};
    _input = nullptr;
}

} // namespace Core::Entities::Player
