#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/IAnimator.h"
#include "game/gameplay/entities/IEntityAttack.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <memory>
#include <optional>

namespace Core::Entities {

class DamageDealer;

/// Every fighter's attack. A hit is asked with a DamageDealer: the animator wrapper plays the
/// attack and the damage lands when the clip's hit event fires, then the attack cools down for
/// AttacksDeltaTime seconds of game time before it takes the next request.
///
/// | state    | CanAttack | IsAttacking | left by                                     |
/// |----------|-----------|-------------|---------------------------------------------|
/// | ready    | true      | false       | Hit                                         |
/// | swinging | false     | true        | hit event -> cooling; InterruptHit -> ready |
/// | cooling  | false     | false       | the cooldown delay -> ready                 |
///
/// Requests made while swinging or cooling are dropped without a word. Without an animator wrapper
/// the hit lands at once. A dead owner neither starts a swing nor lands one already under way; an
/// interrupted swing lands nothing. Destroying the component stops its cooldown.
class EntityAttack : public Engine::Component, public IEntityAttack {
public:
    /// The cooldown when none is given: half a second.
    static constexpr float DefaultAttacksDeltaTime = 0.5f;

    void Init(Entity& owner, Bootstrap::IRoutineRunner* routineRunner, IAnimator* animator,
              std::optional<float> attacksDeltaTime) override;
    /// Replaces only the animator wrapper (a hero skin brings its own).
    void Init(IAnimator* animator);

    /// Starts a swing whose hit deals `damageDealer` plus `additiveDamage` to each of its targets.
    /// The dealer is read when the hit lands, not now: a dealer refreshed in between hits the
    /// targets it holds at that moment.
    void Hit(std::shared_ptr<DamageDealer> damageDealer, int additiveDamage);
    /// Stops a swing under way ("Interrupt!" logged): nothing lands and the attack is ready at once.
    void InterruptHit();

    [[nodiscard]] Entity* Owner() const { return _owner.Get(); }
    [[nodiscard]] bool CanAttack() const { return _canAttack; }
    [[nodiscard]] bool IsAttacking() const { return _isAttacking; }
    [[nodiscard]] IAnimator* AnimatorInterlayer() const { return _animatorInterlayer.Get(); }
    /// Seconds of cooldown after a hit lands.
    [[nodiscard]] float AttacksDeltaTime() const { return _attacksDeltaTime; }
    /// What the template's author sets; negative values count as 0.
    void SetAttacksDeltaTime(float seconds) { _attacksDeltaTime = seconds > 0.0f ? seconds : 0.0f; }

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void ApplyHit(const DamageDealer& damageDealer, int additiveDamage);
    void PlayHitSound() const;
    void StartCooldown();

    float _attacksDeltaTime = DefaultAttacksDeltaTime;
    Engine::Ref<IAnimator> _animatorInterlayer;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    Bootstrap::RoutineHandle _cooldownRoutine;
    Engine::Ref<Entity> _owner;
    bool _canAttack = true;
    bool _isAttacking = false;
    // Counts swings, so that a hit event of an interrupted swing never lands on a later one.
    unsigned _swing = 0;
};

} // namespace Core::Entities
