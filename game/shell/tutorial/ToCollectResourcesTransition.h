#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/input/IPlayerMovementInput.h"
#include "game/shell/tools/states/Transition.h"

namespace Core::Tutorial {

/// Permits for good from the first touch of the movement input.
class ToCollectResourcesTransition final : public Tools::States::Transition {
public:
    ToCollectResourcesTransition(Tools::States::State* targetState, Input::IPlayerMovementInput& playerInput)
        : Transition(targetState),
          _pointerDown(playerInput.OnPointerDown().Subscribe([this] { _permission = true; })) {}

    /// Stops listening to the input.
    void Dispose() { _pointerDown.Reset(); }

protected:
    [[nodiscard]] bool GetTransitPermission() const override { return _permission; }

private:
    bool _permission = false;
    Engine::Subscription _pointerDown;
};

} // namespace Core::Tutorial
