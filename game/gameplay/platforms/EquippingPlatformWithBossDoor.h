#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/platforms/BossDoor.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"

namespace Core::Environment {

/// A single platform with a door to the boss: the door is found among the template's children
/// (hidden ones included) when it wakes.
class EquippingPlatformWithBossDoor final : public DefaultEquippingPlatform {
public:
    /// The door, or null when the template has none.
    [[nodiscard]] Environment::BossDoor* BossDoor() const { return _bossDoor.Get(); }

protected:
    void Awake() override {
        DefaultEquippingPlatform::Awake();
        _bossDoor = GetGameObject()->GetComponentInChildren<Environment::BossDoor>(true);
    }

private:
    Engine::Ref<Environment::BossDoor> _bossDoor;
};

} // namespace Core::Environment
