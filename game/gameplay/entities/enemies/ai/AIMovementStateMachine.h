#pragma once

#include "game/shell/configs/AIIntelligenceConfig.h"
#include "game/shell/tools/states/SimpleStateMachine.h"

namespace Core::Environment {
class DefaultEquippingPlatform;
class ResourcesBackpack;
} // namespace Core::Environment
namespace Tools {
class Timer;
}

namespace Core::Entities::Enemies {

class AIEquipmentStageMovement;
class BuyingItemsState;
class CollectingBoostersState;
class CollectingMoneyState;

/// The AI rival's equipping: collecting money, going for a booster, buying the planned items.
class AIMovementStateMachine final : public Tools::States::SimpleStateMachine {
public:
    AIMovementStateMachine(Environment::DefaultEquippingPlatform& platform,
                           Environment::ResourcesBackpack& moneyBackpack, AIEquipmentStageMovement& movement,
                           const Configs::Modes::AIIntelligenceSettings& intelligenceSettings,
                           const Tools::Timer* gameTimer);

    /// The active state's Update.
    void UpdateMachine();

    [[nodiscard]] CollectingMoneyState& CollectingMoney() const { return *_collectingMoney; }
    [[nodiscard]] BuyingItemsState& BuyingItems() const { return *_buyingItems; }
    [[nodiscard]] CollectingBoostersState& CollectingBoosters() const { return *_collectingBoosters; }
    /// The active state, for whoever watches the rival (null before the first Enter).
    [[nodiscard]] Tools::States::IExitableState* Active() const { return ActiveState(); }

private:
    CollectingMoneyState* _collectingMoney;
    BuyingItemsState* _buyingItems;
    CollectingBoostersState* _collectingBoosters;
};

} // namespace Core::Entities::Enemies
