/*
 * Applies the boosters that the collector's trigger touches. A contact leads to the booster on the
 * collider's object or its parents, and Apply passes it to the container with the target its kind
 * needs. Set supplies those targets, so it has to come before the first contact for a booster to
 * take effect, and Update drives the container.
 */
#include "game/gameplay/boosters/BoosterCollector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/boosters/BoosterObject.h"
#include "game/gameplay/entities/MovementBase.h"
#include "game/gameplay/money/ResourcesBackpack.h"

#include <stdexcept>
#include <string>

namespace Core::Boosters {

using Configs::Boosters::TypeBoosters;

void BoosterCollector::Set(Entities::MovementBase* movement, Environment::ResourcesBackpack* moneyBackpack) {
    _movementBase = movement;
    _moneyBackpack = moneyBackpack;
}

void BoosterCollector::Update() {
    _boostersContainer.Update();
}

void BoosterCollector::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr) {
        return;
    }
    if (auto* booster = other->GetGameObject()->GetComponentInParent<BoosterObject>()) {
        Apply(*booster);
    }
}

void BoosterCollector::Apply(BoosterObject& booster) {
    // Several contacts can report the same booster, so one already collected is not applied again.
    if (booster.IsCollected()) {
        return;
    }
    switch (booster.TypeBoosters()) {
    case TypeBoosters::SpeedUp:
        // Without a target the effect is skipped, yet the booster still counts as collected below.
        if (Entities::MovementBase* movement = _movementBase.Get()) {
            _boostersContainer.AddSpeedUpBooster(booster, *movement);
        }
        break;
    case TypeBoosters::Magnet:
        if (Environment::ResourcesBackpack* backpack = _moneyBackpack.Get()) {
            _boostersContainer.AddMagnetBooster(booster, *backpack);
        }
        break;
    case TypeBoosters::None:
        break;
    default:
        // Throwing here skips OnCollect, so a booster of an unknown kind isn't collected.
        throw std::out_of_range("TypeBoosters: no booster of kind " +
                                std::to_string(static_cast<int>(booster.TypeBoosters())));
    }
    booster.OnCollect();
}

void BoosterCollector::OnDestroy() {
    _boostersContainer.CompleteAll();
}

} // namespace Core::Boosters
