/*
 * Sweeps money pick-ups around a collector and sends them into its stack on staggered magnet
 * flights. CollectableMoneyInRadius finds and staggers a group, while ProcessMoneyCollect takes a
 * single pick-up with a given delay; both go through CollectMoney and then account for extra money
 * once per pick-up taken. A coin enters the storage only when its delayed flight has begun, and
 * Update steps the storage's magnet movement.
 */
#include "game/gameplay/money/CurveResourcesMoveCollectService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/money/CollectableResource.h"
#include "game/gameplay/money/ResourcesBackpack.h"

#include <algorithm>

namespace Core::Environment {

CurveResourcesMoveCollectService::CurveResourcesMoveCollectService(const DataForCollectResources& data,
                                                                   Engine::AnimationCurve animationCurve,
                                                                   float delaySeconds, bool isPlayer)
    : ResourcesMoveCollectService(data), _isPlayer(isPlayer),
      _animationCurveMagnetMoney(std::move(animationCurve)), _delay(delaySeconds) {}

void CurveResourcesMoveCollectService::CollectableMoneyInRadius(float radius, int sizeOverlap) {
    // Also protects the cast to size_t below, where a negative limit would become a huge one.
    if (sizeOverlap <= 0) {
        return;
    }
    std::vector<Engine::Collider*> found = Engine::Physics::OverlapSphere(
        _parent->Position(), radius, Engine::LayerMask::Of(CollectableResource::CollectableMoneyLayer()),
        static_cast<size_t>(sizeOverlap));
    if (found.empty()) {
        return;
    }
    // Requested once per sweep, however many coins it finds, and even if none of them turns out to
    // be collectable.
    if (_isPlayer) {
        ResourcesBackpack::CollectionSoundRequested().Raise();
    }
    // Colliders that cannot be taken still hold their place in the stagger.
    float count = static_cast<float>(found.size());
    // Holding Refs lets the loop below skip a pick-up that is destroyed while an earlier one is
    // being handled; colliders without the component leave an empty entry.
    std::vector<Engine::Ref<CollectableResource>> resources;
    resources.reserve(found.size());
    for (Engine::Collider* collider : found) {
        resources.emplace_back(collider->GetGameObject()->GetComponent<CollectableResource>());
    }
    for (size_t i = 0; i < resources.size(); ++i) {
        CollectableResource* money = resources[i].Get();
        if (money == nullptr || !money->CanCollect()) {
            continue;
        }
        // Spreads the starts evenly over the delay: with 0.4 seconds and 4 colliders they fall at
        // 0, 0.1, 0.2 and 0.3.
        CollectMoney(money, _delay / count * static_cast<float>(i));
        AddAdditionMoney();
    }
}

void CurveResourcesMoveCollectService::ProcessMoneyCollect(CollectableResource* money, float delaySeconds) {
    if (money == nullptr || !money->CanCollect()) {
        return;
    }
    CollectMoney(money, delaySeconds);
    AddAdditionMoney();
}

void CurveResourcesMoveCollectService::CollectMoney(CollectableResource* money, float delaySeconds) {
    Engine::Vector3 offset = CollectInStackMoney(money);
    Engine::Task<void> flight =
        money->MagnetCollect(_parent, _elementFlyingSpeed, offset, delaySeconds, _animationCurveMagnetMoney);
    // The flight may start after this service is gone; a weak pointer keeps the callback from
    // extending the storage's life.
    std::weak_ptr<MoneyMoveStorageService> storage = _storage;
    Engine::Ref<CollectableResource> coin(money);
    flight.OnCompleted([storage, coin] {
        auto live = storage.lock();
        CollectableResource* resource = coin.Get();
        // MagnetCollect also completes when its parent has vanished and no flight began, and a
        // coin may have been released meanwhile. IsMoving tells these cases apart, so only coins
        // really in flight are stored.
        if (live && resource != nullptr && resource->IsMoving()) {
            live->AddInStorage(resource);
        }
    });
    // Nothing awaits the task, so it is let go here to finish by itself.
    flight.Forget();
}

void CurveResourcesMoveCollectService::Update() {
    _storage->UpdateMagnetMoveInStorage();
}

} // namespace Core::Environment
