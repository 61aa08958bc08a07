#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/platforms/VelocityBoostEffectorView.h"
#include "game/shell/configs/MovementBoosterConfig.h"
#include "game/shell/tools/IPauseHandler.h"

#include <vector>

namespace Core::Environment {

/// A speed strip: a trigger volume that, every physics step, adds its forward direction × the
/// config's BoostSpeed to the velocity of every body on it (a velocity change, whatever the mass).
/// Paused strips push nothing.
class VelocityBoostEffector : public Engine::Component, public Pause::IPauseHandler {
public:
    /// The strength; the view scrolls at half of it.
    void SetConfig(const Configs::Environment::MovementBoosterConfig& config);
    void SetView(VelocityBoostEffectorView* view) { _view = view; }
    void SetPause(bool pause) override { _isPause = pause; }

    /// The bodies on the strip now, in the order they came on.
    [[nodiscard]] std::vector<Engine::Rigidbody*> Contacts() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    Configs::Environment::MovementBoosterConfig _config;
    Engine::Ref<VelocityBoostEffectorView> _view;
    std::vector<Engine::Ref<Engine::Rigidbody>> _contacts;
    float _boostVelocity = 0.0f;
    bool _isPause = false;
};

} // namespace Core::Environment
