#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/attack/DamageDealer.h"
#include "game/gameplay/entities/attack/EntityAttack.h"
#include "game/gameplay/entities/enemies/EnemiesSensor.h"

#include <memory>
#include <vector>

namespace Core::Entities {

/// An attack that hits everything in range at once. Every physics step it aims its one damage
/// dealer at the entities it detects, each with the owner's whole damage, and swings while any is
/// there; when none is left before the hit lands, the swing is interrupted. The hit lands on the
/// targets held when the hit event fires.
class SplashMeleeAttack : public EntityAttack {
public:
    [[nodiscard]] virtual std::vector<Entity*> DetectedEntities() const = 0;

protected:
    void FixedUpdate() override;

private:
    std::shared_ptr<DamageDealer> _damageDealer = std::make_shared<DamageDealer>();
};

/// The arena hero's splash: the living enemies its sensor detects.
class PlayerSplashMeleeAttack final : public SplashMeleeAttack {
public:
    void SetEnemiesSensor(Enemies::EnemiesSensor* sensor) { _enemiesSensor = sensor; }
    [[nodiscard]] std::vector<Entity*> DetectedEntities() const override;

private:
    Engine::Ref<Enemies::EnemiesSensor> _enemiesSensor;
};

} // namespace Core::Entities
