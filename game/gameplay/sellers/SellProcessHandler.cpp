/*
 * Turns the trigger's stay and exit events into a timed process for each buyer. The first accepted
 * stay starts an entry, later physics steps add time and report progress, and an exit removes the
 * entry and reports the interruption. It knows nothing of prices: subscribers decide what the
 * progress is worth.
 */
#include "game/gameplay/sellers/SellProcessHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/equipment/IEquipmentBuyer.h"

#include <algorithm>

namespace Core::Sellers {

Equipment::IEquipmentBuyer* BuyerOf(Engine::Collider* collider) {
    if (collider == nullptr) {
        return nullptr;
    }
    // The search goes up through the parents, so a collider on a child object still finds its
    // buyer.
    return collider->GetGameObject()->GetComponentInParent<Equipment::IEquipmentBuyer>();
}

SellProcessHandler::SellProcessHandler(Tools::Trigger& trigger,
                                       Configs::Environment::PedestalSellerConfig config)
    : _pedestalSellerConfig(std::move(config)) {
    _subscriptions += trigger.OnExit.Subscribe([this](Engine::Collider* collider) { OnExit(collider); });
    _subscriptions += trigger.OnStay.Subscribe([this](Engine::Collider* collider) { OnStay(collider); });
}

float SellProcessHandler::Progress(float secondsStood) const {
    // An authored time of 0 sells at once instead of dividing by zero.
    const float share =
        _pedestalSellerConfig.SellingTime > 0.0f ? secondsStood / _pedestalSellerConfig.SellingTime : 1.0f;
    // With a SellingTime of 4, 1 second evaluates the curve at 0.25. Standing longer takes the
    // share past 1, so the result is clamped.
    return Engine::Mathf::Clamp01(_pedestalSellerConfig.AnimationCurve.Evaluate(share));
}

SellProcessHandler::Running* SellProcessHandler::Find(const Equipment::IEquipmentBuyer* buyer) {
    // Entries of destroyed buyers go first, so a stale address is never matched. This can shift
    // the vector, so pointers from an earlier call must not be kept.
    std::erase_if(_runningSellingProcesses, [](const Running& running) { return !running.owner; });
    auto found = std::find_if(_runningSellingProcesses.begin(), _runningSellingProcesses.end(),
                              [&](const Running& running) { return running.buyer == buyer; });
    return found != _runningSellingProcesses.end() ? &*found : nullptr;
}

void SellProcessHandler::OnStay(Engine::Collider* collider) {
    Equipment::IEquipmentBuyer* buyer = BuyerOf(collider);
    // While paused or unable to buy, the buyer keeps its entry and its seconds, so the time
    // resumes where it stood.
    if (buyer == nullptr || !buyer->CanBuy() || _isPause) {
        return;
    }
    Running* running = Find(buyer);
    if (running == nullptr) {
        _runningSellingProcesses.push_back(
            {Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(buyer)), buyer, 0.0f, -1.0f});
        OnBuyingProcessStarted.Raise(buyer);
        // Looked up again because start handlers may have changed the vector.
        running = Find(buyer);
        if (running == nullptr) {
            return; // a handler of the start forgot it again
        }
    }
    // A buyer inside through two colliders is heard twice in one step: it moves on once.
    const float step = Engine::Time::FixedTime();
    if (running->lastStep == step) {
        return;
    }
    running->lastStep = step;
    // Time is added before the report: with a step of 0.02 and a SellingTime of 2, the first
    // report evaluates the curve at 0.01.
    running->seconds += Engine::Time::FixedDeltaTime();
    OnBuyingProcessChanged.Raise(buyer, Progress(running->seconds));
}

void SellProcessHandler::OnExit(Engine::Collider* collider) {
    Equipment::IEquipmentBuyer* buyer = BuyerOf(collider);
    // A buyer leaving through a second collider has no entry by then, so the interruption is
    // raised once.
    if (buyer == nullptr || Find(buyer) == nullptr) {
        return;
    }
    // Removed before the event, so listeners find the process already ended.
    Forget(buyer);
    OnBuyingProcessInterrupted.Raise(buyer);
}

void SellProcessHandler::Forget(const Equipment::IEquipmentBuyer* buyer) {
    std::erase_if(_runningSellingProcesses, [&](const Running& running) { return running.buyer == buyer; });
}

void SellProcessHandler::Dispose() {
    _runningSellingProcesses.clear();
    _subscriptions.Clear();
}

} // namespace Core::Sellers
