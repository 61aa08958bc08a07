#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/input/IPlayerMovementInput.h"
#include "game/shell/tools/IPauseHandler.h"

namespace Core::Input {

/// The hero's movement input from the joystick direction the engine reads from the keys, a script
/// or the on-screen stick. A touch is the direction leaving the centre. A component of its scene,
/// so it ticks with the scene's frame and ends with it.
class PlayerJoystickInput final : public Engine::Component,
                                  public IPlayerMovementInput,
                                  public Pause::IPauseHandler {
public:
    [[nodiscard]] bool CanControl() const override { return _canControl; }
    void SetCanControl(bool canControl) override { _canControl = canControl; }
    [[nodiscard]] Engine::Event<>& OnPointerDown() override { return _onPointerDown; }
    [[nodiscard]] Engine::Event<Engine::Vector2>& MoveDirectionChanged() override {
        return _moveDirectionChanged;
    }

    /// Publishes this frame's direction (unit or zero) while control is on.
    void Tick();
    /// Control off while paused; the stick counts as released, so the next push is a new touch.
    void SetPause(bool pause) override;
    /// Forgets every listener.
    void Dispose();

protected:
    void Update() override;

private:
    Engine::Event<> _onPointerDown;
    Engine::Event<Engine::Vector2> _moveDirectionChanged;
    bool _canControl = true;
    bool _touching = false;
};

} // namespace Core::Input
