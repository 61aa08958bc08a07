/*
 * Leads the rival through a queue of pedestals, one target at a time. Enter fills the queue and
 * subscribes to the sales; from then on either Update or a sale event asks for the next target.
 * Both go through SetNextPedestalTarget, which switches to CollectingMoneyState once the queue has
 * nothing usable left.
 */
#include "game/gameplay/entities/enemies/ai/BuyingItemsState.h"

#include "engine/core/Transform.h"
#include "game/gameplay/entities/enemies/ai/AIEquipmentStageMovement.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateMachine.h"
#include "game/gameplay/entities/enemies/ai/CollectingMoneyState.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"

#include <cmath>

namespace Core::Entities::Enemies {

using Environment::EquipmentItemPedestal;

BuyingItemsState::BuyingItemsState(AIMovementStateMachine& stateMachine, AIEquipmentStageMovement& movement,
                                   Environment::ResourcesBackpack& moneyBackpack)
    : StateMachine(&stateMachine), _movement(&movement), _moneyBackpack(&moneyBackpack) {}

// A queue that is empty or holds only nulls leads to the switch to CollectingMoneyState from
// within this call.
void BuyingItemsState::Enter(std::deque<EquipmentItemPedestal*> queue) {
    _targetPedestalsQueue.clear();
    _buyCompleted.clear();
    for (EquipmentItemPedestal* pedestal : queue) {
        if (pedestal == nullptr) {
            continue;
        }
        // Duplicates stay in the queue: A, null, B, A gives three entries but two subscriptions.
        _targetPedestalsQueue.emplace_back(pedestal);
        // A pedestal planned twice is listened to once.
        if (_buyCompleted.count(pedestal) == 0) {
            _buyCompleted[pedestal] = pedestal->BuyCompleted.Subscribe(
                [this](EquipmentItemPedestal* sold, Environment::TextEquipmentItemView*) {
                    BuyCompleteHandle(sold);
                });
        }
    }
    _activeTargetPedestal = Engine::Ref<EquipmentItemPedestal>();
    SetNextPedestalTarget();
}

void BuyingItemsState::Exit() {
    // Ends the listening; otherwise a sale during another state would still call
    // SetNextPedestalTarget and force a switch.
    _buyCompleted.clear();
    _targetPedestalsQueue.clear();
    _activeTargetPedestal = Engine::Ref<EquipmentItemPedestal>();
}

void BuyingItemsState::Update() {
    EquipmentItemPedestal* target = _activeTargetPedestal.Get();
    const Environment::ResourcesBackpack* backpack = _moneyBackpack.Get();
    // A target destroyed with its platform counts as sold.
    if (backpack == nullptr || backpack->MoneyCount() <= 0 || target == nullptr || target->IsSold()) {
        // One target is dropped per step: without money and with two live pedestals still queued,
        // the third such step asks for CollectingMoneyState.
        SetNextPedestalTarget();
        return;
    }
    const Engine::Vector3 to = target->BuyingPosition() - _movement->GetTransform()->Position();
    // Height is left out: an offset of 0.6 and 0.8 on the ground is 1.0 away and stands, 0.9 and
    // 1.2 is 1.5 away and walks. Without this wider range MoveTo would press on almost to the
    // exact point.
    const float groundDistance = std::sqrt(to.x * to.x + to.z * to.z);
    if (groundDistance <= _stayingRange) {
        _movement->Stop();
    } else {
        _movement->MoveTo(target->BuyingPosition());
    }
}

void BuyingItemsState::SetNextPedestalTarget() {
    while (!_targetPedestalsQueue.empty()) {
        Engine::Ref<EquipmentItemPedestal> next = _targetPedestalsQueue.front();
        _targetPedestalsQueue.pop_front();
        // The queue holds references, so a pedestal destroyed while waiting reads as null and is
        // passed over.
        if (next.Get() != nullptr) {
            _activeTargetPedestal = next;
            return;
        }
    }
    StateMachine->Enter<CollectingMoneyState>();
}

void BuyingItemsState::BuyCompleteHandle(EquipmentItemPedestal* pedestal) {
    // Only the subscription goes. A second entry of the same pedestal stays queued, and Update
    // moves past it if it finds it sold.
    _buyCompleted.erase(pedestal);
    SetNextPedestalTarget();
}

} // namespace Core::Entities::Enemies
