#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/Entity.h"

#include <utility>
#include <vector>

namespace Core::Entities {

/// The targets of one hit and the damage each is to take, in the order they were added.
class DamageDealer {
public:
    DamageDealer() = default;
    DamageDealer(Entity& target, int damageToDeal);
    explicit DamageDealer(const std::vector<std::pair<Entity*, int>>& targets);

    /// Adds a target; one already held keeps its first damage.
    void AddTarget(Entity& target, int damageToDeal);
    void ClearTargets() { _damageMap.clear(); }
    [[nodiscard]] int TargetsCount() const { return static_cast<int>(_damageMap.size()); }

    /// Each target in order takes its damage plus `additiveDamage`. Targets that are gone or already
    /// dead are skipped: a fallen fighter is no longer hit.
    void DealDamage(int additiveDamage) const;

private:
    std::vector<std::pair<Engine::Ref<Entity>, int>> _damageMap;
};

} // namespace Core::Entities
