#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateBase.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"

#include <deque>
#include <map>

namespace Core::Entities::Enemies {

class AIEquipmentStageMovement;

/// The rival walks to each planned pedestal in turn and stands on its buy point while the money
/// runs in. A pedestal sold (to anyone) or gone moves it on; with no money left it drops its
/// targets one after another; with none left it collects money again.
class BuyingItemsState final
    : public Tools::States::IPayloadedState<std::deque<Environment::EquipmentItemPedestal*>>,
      public Tools::States::IUpdatableState {
public:
    /// Within this distance of a buy position (on the ground) the rival stands still.
    static constexpr float _stayingRange = 1.2f;

    BuyingItemsState(AIMovementStateMachine& stateMachine, AIEquipmentStageMovement& movement,
                     Environment::ResourcesBackpack& moneyBackpack);

    /// Keeps the queue, listens to every queued pedestal's sale and takes the first as the target.
    void Enter(std::deque<Environment::EquipmentItemPedestal*> queue) override;
    void Exit() override;
    void Update() override;

    [[nodiscard]] Environment::EquipmentItemPedestal* ActiveTargetPedestal() const {
        return _activeTargetPedestal.Get();
    }
    [[nodiscard]] size_t QueuedCount() const { return _targetPedestalsQueue.size(); }
    /// How many pedestals' sales it listens to.
    [[nodiscard]] size_t SubscribedCount() const { return _buyCompleted.size(); }

private:
    void SetNextPedestalTarget();
    void BuyCompleteHandle(Environment::EquipmentItemPedestal* pedestal);

    AIMovementStateMachine* StateMachine;
    AIEquipmentStageMovement* _movement;
    Engine::Ref<Environment::ResourcesBackpack> _moneyBackpack;
    std::deque<Engine::Ref<Environment::EquipmentItemPedestal>> _targetPedestalsQueue;
    Engine::Ref<Environment::EquipmentItemPedestal> _activeTargetPedestal;
    std::map<Environment::EquipmentItemPedestal*, Engine::Subscription> _buyCompleted;
};

} // namespace Core::Entities::Enemies
