/*
 * Builds the rival's three states up front and passes each update to the active one. It holds no
 * transition rules of its own: a state asks for its successor through Enter on this machine, and
 * nothing is updated until a first state has been entered.
 */
#include "game/gameplay/entities/enemies/ai/AIMovementStateMachine.h"

#include "game/gameplay/entities/enemies/ai/BuyingItemsState.h"
#include "game/gameplay/entities/enemies/ai/CollectingBoostersState.h"
#include "game/gameplay/entities/enemies/ai/CollectingMoneyState.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"

namespace Core::Entities::Enemies {

AIMovementStateMachine::AIMovementStateMachine(
    Environment::DefaultEquippingPlatform& platform, Environment::ResourcesBackpack& moneyBackpack,
    AIEquipmentStageMovement& movement, const Configs::Modes::AIIntelligenceSettings& intelligenceSettings,
    const Tools::Timer* gameTimer) {
    // The base receives each state as a unique_ptr; the raw pointers kept here serve the accessors
    // and own nothing.
    _collectingMoney = AddState(std::make_unique<CollectingMoneyState>(
        *this, platform, movement, intelligenceSettings, moneyBackpack, gameTimer));
    _buyingItems = AddState(std::make_unique<BuyingItemsState>(*this, movement, moneyBackpack));
    _collectingBoosters =
        AddState(std::make_unique<CollectingBoostersState>(*this, platform.BoostersProvider(), movement));
}

void AIMovementStateMachine::UpdateMachine() {
    // Updating is a separate interface from the active state's own type, hence the cast. With no
    // active state it yields null and the step passes without effect.
    if (auto* updatable = dynamic_cast<Tools::States::IUpdatableState*>(ActiveState())) {
        updatable->Update();
    }
}

} // namespace Core::Entities::Enemies
