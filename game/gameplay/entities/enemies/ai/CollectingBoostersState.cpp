/*
 * Sends the rival to a single booster, chosen by distance on entering and not reconsidered later.
 * Update walks toward it until its Collect event fires or Update finds it gone. Both endings run
 * BoosterCollectHandle, which asks the machine for CollectingMoneyState.
 */
#include "game/gameplay/entities/enemies/ai/CollectingBoostersState.h"

#include "engine/core/Transform.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/entities/enemies/ai/AIEquipmentStageMovement.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateMachine.h"
#include "game/gameplay/entities/enemies/ai/CollectingMoneyState.h"

namespace Core::Entities::Enemies {

CollectingBoostersState::CollectingBoostersState(AIMovementStateMachine& stateMachine,
                                                 Boosters::BoostersProvider* boosters,
                                                 AIEquipmentStageMovement& movement)
    : AIMovementStateBase(stateMachine), _boosters(boosters), _movement(&movement) {}

Boosters::BoosterObject* CollectingBoostersState::GetNearestBooster() const {
    const Boosters::BoostersProvider* provider = _boosters.Get();
    if (provider == nullptr) {
        return nullptr;
    }
    const Engine::Vector3 from = _movement->GetTransform()->Position();
    Boosters::BoosterObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Boosters::BoosterObject* booster : provider->AllSpawnedBoosters()) {
        // The list can still hold boosters already picked up, and heading for one would be a
        // wasted walk.
        if (booster->IsCollected()) {
            continue;
        }
        // Squared distances keep the same order as real ones (3 and 5 become 9 and 25). Height
        // counts here, although walking ignores it.
        const float distance = (booster->GetTransform()->Position() - from).SqrMagnitude();
        // The null test admits the first candidate at any distance, so the initial 0 is never
        // compared.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = booster;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CollectingBoostersState::Enter() {
    Boosters::BoosterObject* nearest = GetNearestBooster();
    _nearestBooster = nearest;
    // With no provider or no uncollected booster the state gives way at once, before anything is
    // subscribed.
    if (nearest == nullptr) {
        StateMachine->Enter<CollectingMoneyState>();
        return;
    }
    _collect = nearest->Collect.Subscribe([this](Boosters::BoosterObject*) { BoosterCollectHandle(); });
}

void CollectingBoostersState::Exit() {
    // However the state is left, the listening must end, or a later pick-up would force a switch
    // out of whatever state is active then.
    _collect.Reset();
    _nearestBooster = Engine::Ref<Boosters::BoosterObject>();
}

void CollectingBoostersState::Update() {
    Boosters::BoosterObject* booster = _nearestBooster.Get();
    // Gone without a pick-up (its platform went): nothing to wait for.
    if (booster == nullptr || booster->IsDestroyRequested()) {
        // The destroy request is checked as well because the reference can still resolve while the
        // booster is on its way out.
        BoosterCollectHandle();
        return;
    }
    // The position is read anew each step, so a booster that moves is followed.
    _movement->MoveTo(booster->GetTransform()->Position());
}

void CollectingBoostersState::BoosterCollectHandle() {
    _collect.Reset();
    StateMachine->Enter<CollectingMoneyState>();
}

} // namespace Core::Entities::Enemies
