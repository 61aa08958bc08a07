/*
 * Takes pick-ups as the trigger reports them and sends each one to its place in the stack. The
 * trigger's event leads to ProcessMoneyCollect, which filters, then to CollectMoney, which starts
 * the flight and stores the pick-up; Update then has the storage move what it holds.
 */
#include "game/gameplay/money/LerpResourcesMoveCollectService.h"

#include "game/gameplay/money/CollectableResource.h"
#include "game/gameplay/money/CollectableResourcesTrigger.h"
#include "game/gameplay/money/ResourcesBackpack.h"

namespace Core::Environment {

LerpResourcesMoveCollectService::LerpResourcesMoveCollectService(const DataForCollectResources& data,
                                                                 CollectableResourcesTrigger* resourceTrigger,
                                                                 bool isPlayer)
    : ResourcesMoveCollectService(data), _isPlayer(isPlayer) {
    if (resourceTrigger != nullptr) {
        // The callback captures this, so the subscription must not outlive the collector.
        _resourceDetected = resourceTrigger->ResourceDetected.Subscribe(
            [this](CollectableResource* money) { ProcessMoneyCollect(money, 0.0f); });
    }
}

void LerpResourcesMoveCollectService::CollectableMoneyInRadius(float /*radius*/, int /*sizeOverlap*/) {}

void LerpResourcesMoveCollectService::ProcessMoneyCollect(CollectableResource* money, float delaySeconds) {
    if (_isPlayer) {
        ResourcesBackpack::CollectionSoundRequested().Raise();
    }
    // A pick-up already in flight is turned away here, so a repeated report cannot stack it or
    // earn its addition twice.
    if (money == nullptr || money->IsMoving() || !money->CanCollect()) {
        return;
    }
    CollectMoney(money, delaySeconds);
    AddAdditionMoney();
}

void LerpResourcesMoveCollectService::CollectMoney(CollectableResource* money, float /*delaySeconds*/) {
    // The place in the stack comes first because the flight needs it as its target offset.
    Engine::Vector3 offset = CollectInStackMoney(money);
    money->Collect(_parent, _elementFlyingSpeed, offset);
    _storage->AddInStorage(money);
}

void LerpResourcesMoveCollectService::Update() {
    _storage->UpdateMoveInStorage();
}

void LerpResourcesMoveCollectService::Dispose() {
    _resourceDetected.Reset();
}

} // namespace Core::Environment
