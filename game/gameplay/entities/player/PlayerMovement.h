#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "game/gameplay/entities/MovementBase.h"

namespace Core::Input {
class IPlayerMovementInput;
}

namespace Core::Entities::Player {

/// The hero's movement, steered by the stick: a stick direction (x, y) moves the hero along
/// (x, 0, y) of the ground.
class PlayerMovement final : public MovementBase {
public:
    /// Follows `input` from now on.
    void SetInput(Input::IPlayerMovementInput& input);
    /// One stick reading: a reading no longer than 0.00001 stops the hero.
    void InputHandle(Engine::Vector2 input);

protected:
    void Construct(Engine::DiContainer& container) override;
    void OnDestroy() override;

private:
    Input::IPlayerMovementInput* _input = nullptr;
    Engine::Subscription _moveDirectionChanged;
};

} // namespace Core::Entities::Player
