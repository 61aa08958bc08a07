#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/platforms/BossDoor.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"

namespace Core::Environment {

/// A single platform with a door to the boss, found among the template's children (hidden ones
/// included) when it wakes. The door shows once the stage has started and every open pedestal that
/// sells for money is sold: with nothing left to buy, the hero may walk to the boss before the
/// timer runs out.
class EquippingPlatformWithBossDoor final : public DefaultEquippingPlatform {
public:
    /// The door, or null when the template has none.
    [[nodiscard]] Environment::BossDoor* BossDoor() const { return _bossDoor.Get(); }

    void Init(CollectableMoneyPool& moneyPool, Levels::GameLevelsManager& gameLevelsManager) override;
    void StartStage() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool NothingLeftToBuy() const;
    void TryRevealDoor();

    Engine::Ref<Environment::BossDoor> _bossDoor;
    Engine::SubscriptionBag _sales;
};

} // namespace Core::Environment
