/*
 * On each physics step, refills one dealer with the living detected entities, then asks for a hit
 * or, with none left, interrupts the swing. A swing under way shares that dealer, so refilling it
 * also changes whom the swing will strike.
 */
#include "game/gameplay/entities/attack/PlayerSplashMeleeAttack.h"

#include "engine/core/Mathf.h"

namespace Core::Entities {

void SplashMeleeAttack::FixedUpdate() {
    if (AnimatorInterlayer() == nullptr) {
        return;
    }
    Entity* owner = Owner();
    const int damage = owner != nullptr && owner->Stats()
                           ? Engine::Mathf::TruncToInt(owner->Stats()->DamageStat()->RawValue())
                           : 0;
    _damageDealer->ClearTargets();
    for (Entity* entity : DetectedEntities()) {
        if (entity != nullptr && !entity->IsDead()) {
            _damageDealer->AddTarget(*entity, damage);
        }
    }
    if (_damageDealer->TargetsCount() > 0) {
        // Asked on every step with a target; the base class drops the requests it is not ready
        // for.
        Hit(_damageDealer, 0);
    } else {
        InterruptHit();
    }
}

std::vector<Entity*> PlayerSplashMeleeAttack::DetectedEntities() const {
    std::vector<Entity*> entities;
    if (const auto* sensor = _enemiesSensor.Get()) {
        for (Enemies::Enemy* enemy : sensor->Detections()) {
            entities.push_back(enemy);
        }
    }
    return entities;
}

} // namespace Core::Entities
