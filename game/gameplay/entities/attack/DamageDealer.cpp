/*
 * Collects targets with a damage for each and applies it on request. Targets are held as
 * Engine::Ref and resolved at each hit, so an entity that went away after it was added is skipped.
 */
#include "game/gameplay/entities/attack/DamageDealer.h"

#include "game/gameplay/entities/Entity.h"

#include <algorithm>
#include <limits>

namespace Core::Entities {

DamageDealer::DamageDealer(Entity& target, int damageToDeal) {
    AddTarget(target, damageToDeal);
}

DamageDealer::DamageDealer(const std::vector<std::pair<Entity*, int>>& targets) {
    for (const auto& [target, damage] : targets) {
        if (target != nullptr) {
            AddTarget(*target, damage);
        }
    }
}

void DamageDealer::AddTarget(Entity& target, int damageToDeal) {
    const bool held = std::any_of(_damageMap.begin(), _damageMap.end(),
                                  [&](const auto& pair) { return pair.first.Get() == &target; });
    if (!held) {
        _damageMap.emplace_back(Engine::Ref<Entity>(&target), damageToDeal);
    }
}

void DamageDealer::DealDamage(int additiveDamage) const {
    // A copy: a hit may kill a target whose death handler changes this dealer.
    const auto pairs = _damageMap;
    for (const auto& [target, damage] : pairs) {
        Entity* entity = target.Get();
        // Tested inside the loop, so a target killed by an earlier hit of this same pass is
        // skipped too.
        if (entity == nullptr || entity->IsDead()) {
            continue;
        }
        // Summed in 64 bits because two ints can overflow: 2147483647 + 10 gives 2147483657, which
        // the clamp brings back to 2147483647.
        const long long total = static_cast<long long>(damage) + additiveDamage;
        entity->ApplyDamage(static_cast<int>(
            std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
}

} // namespace Core::Entities
