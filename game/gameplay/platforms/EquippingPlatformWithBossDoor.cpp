/*
 * Extends the default platform with a check that reveals the boss door. The condition can become
 * true in two ways, by a sale or by the stage starting, so TryRevealDoor runs after both.
 */
#include "game/gameplay/platforms/EquippingPlatformWithBossDoor.h"

#include "engine/core/GameObject.h"

namespace Core::Environment {

void EquippingPlatformWithBossDoor::Awake() {
    DefaultEquippingPlatform::Awake();
    _bossDoor = GetGameObject()->GetComponentInChildren<Environment::BossDoor>(true);
}

void EquippingPlatformWithBossDoor::Init(CollectableMoneyPool& moneyPool,
                                         Levels::GameLevelsManager& gameLevelsManager) {
    // Has to come first: the base Init calls the virtual OnDestroy, which would clear any sales
    // subscribed before it.
    DefaultEquippingPlatform::Init(moneyPool, gameLevelsManager);
    _sales.Clear();
    for (EquipmentItemPedestal* pedestal : EquipmentItemPedestals()) {
        _sales += pedestal->BuyCompleted.Subscribe(
            [this](EquipmentItemPedestal*, TextEquipmentItemView*) { TryRevealDoor(); });
    }
}

void EquippingPlatformWithBossDoor::StartStage() {
    DefaultEquippingPlatform::StartStage();
    // Covers a stage that starts with nothing to buy, where no sale would come to trigger the
    // check. The base call above sets the started flag it reads.
    TryRevealDoor();
}

void EquippingPlatformWithBossDoor::OnDestroy() {
    _sales.Clear();
    DefaultEquippingPlatform::OnDestroy();
}

bool EquippingPlatformWithBossDoor::NothingLeftToBuy() const {
    for (const EquipmentItemPedestal* pedestal : EquipmentItemPedestals()) {
        // Locked and reward pedestals don't hold the door back: one sold, one locked and one
        // reward pedestal count as nothing left, and so does a platform with no pedestals.
        if (pedestal->IsOpen() && !pedestal->IsRewardPedestal() && !pedestal->IsSold()) {
            return false;
        }
    }
    return true;
}

void EquippingPlatformWithBossDoor::TryRevealDoor() {
    Environment::BossDoor* door = _bossDoor.Get();
    if (door != nullptr && IsStarted() && NothingLeftToBuy()) {
        door->Reveal();
    }
}

} // namespace Core::Environment
