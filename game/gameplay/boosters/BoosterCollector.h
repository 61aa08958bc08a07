#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/boosters/BoostersContainer.h"
#include "game/gameplay/entities/MovementBase.h"
#include "game/gameplay/money/ResourcesBackpack.h"

namespace Core::Boosters {

/// On every buyer: a booster its body touches is applied by kind and then collected; the active
/// effects run every frame (not paused with the game) and all end when the buyer goes with its
/// stage.
class BoosterCollector : public Engine::Component {
public:
    /// What the template sets.
    void Set(Entities::MovementBase* movement, Environment::ResourcesBackpack* moneyBackpack);

    [[nodiscard]] BoostersContainer& Container() { return _boostersContainer; }
    /// Applies `booster` by kind and collects it; a booster already collected does nothing.
    void Apply(BoosterObject& booster);

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    Engine::Ref<Entities::MovementBase> _movementBase;
    Engine::Ref<Environment::ResourcesBackpack> _moneyBackpack;
    BoostersContainer _boostersContainer;
};

} // namespace Core::Boosters
