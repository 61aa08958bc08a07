#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Core::Input {

/// Where the hero is steered from: a direction each frame while control is on, and the first
/// touch of the stick.
class IPlayerMovementInput {
public:
    virtual ~IPlayerMovementInput() = default;
    [[nodiscard]] virtual bool CanControl() const = 0;
    virtual void SetCanControl(bool canControl) = 0;
    /// Raised when the stick is touched.
    [[nodiscard]] virtual Engine::Event<>& OnPointerDown() = 0;
    /// Raised every frame while control is on: a unit direction, or zero when the stick is centred.
    [[nodiscard]] virtual Engine::Event<Engine::Vector2>& MoveDirectionChanged() = 0;
};

} // namespace Core::Input
