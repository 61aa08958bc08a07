/*
 * Runs one attack at a time, from request through landing to cooldown. Hit closes the gate and
 * hands the animator a callback; the callback leads to ApplyHit, which deals the damage and starts
 * the delay that opens the gate again. The flags _canAttack and _isAttacking, with the swing
 * number, decide whether a request or a late callback still counts.
 */
#include "game/gameplay/entities/attack/EntityAttack.h"

#include "engine/core/Debug.h"
#include "engine/services/Haptics.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/IAnimator.h"
#include "game/gameplay/entities/attack/DamageDealer.h"
#include "game/gameplay/entities/player/Player.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"

namespace Core::Entities {

void EntityAttack::Init(Entity& owner, Bootstrap::IRoutineRunner* routineRunner, IAnimator* animator,
                        std::optional<float> attacksDeltaTime) {
    _owner = &owner;
    _routineRunner = routineRunner;
    _animatorInterlayer = animator;
    // Without a value the cooldown set earlier, or the default, stays in force.
    if (attacksDeltaTime) {
        SetAttacksDeltaTime(*attacksDeltaTime);
    }
}

void EntityAttack::Init(IAnimator* animator) {
    _animatorInterlayer = animator;
}

void EntityAttack::Hit(std::shared_ptr<DamageDealer> damageDealer, int additiveDamage) {
    if (!_canAttack || !damageDealer) {
        return;
    }
    if (const Entity* owner = _owner.Get(); owner != nullptr && owner->IsDead()) {
        return;
    }
    _canAttack = false;
    _isAttacking = true;
    // Each callback keeps the number of its own swing. If swing 1 is interrupted and swing 2
    // begins, a late event from swing 1 finds _isAttacking true again, but 1 differs from 2 and
    // nothing lands.
    const unsigned swing = ++_swing;
    Engine::Ref<EntityAttack> self(this);
    auto land = [self, swing, damageDealer, additiveDamage] {
        EntityAttack* attack = self.Get();
        if (attack != nullptr && attack->_isAttacking && attack->_swing == swing) {
            attack->ApplyHit(*damageDealer, additiveDamage);
        }
    };
    if (IAnimator* animator = _animatorInterlayer.Get()) {
        animator->PlayAttack(std::move(land));
    } else {
        land();
    }
}

void EntityAttack::InterruptHit() {
    if (!_isAttacking) {
        return;
    }
    Engine::Debug::Log("Interrupt!");
    if (IAnimator* animator = _animatorInterlayer.Get()) {
        animator->InterruptAttack();
    }
    // An interrupted swing skips the cooldown, so the next Hit may start a new swing immediately.
    _canAttack = true;
    _isAttacking = false;
}

void EntityAttack::ApplyHit(const DamageDealer& damageDealer, int additiveDamage) {
    // Cleared before the damage is dealt, so an InterruptHit made by a reaction to this hit does
    // nothing. _canAttack is still false here, so a new Hit from such a reaction is dropped as
    // well.
    _isAttacking = false;
    const Entity* owner = _owner.Get();
    if (owner == nullptr || !owner->IsDead()) {
        damageDealer.DealDamage(additiveDamage);
        PlayHitSound();
    }
    // Runs even when the owner died during the swing; otherwise _canAttack would stay false for
    // good.
    StartCooldown();
}

void EntityAttack::PlayHitSound() const {
    ::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance();
    if (dynamic_cast<const Player::Player*>(_owner.Get()) != nullptr) {
        // Comes before the null check on the sound manager, so the hero's hit still vibrates when
        // there is no sound.
        Engine::Haptics::ImpactMedium();
        const IAnimator* animator = _animatorInterlayer.Get();
        const auto weapon =
            animator ? animator->GetCurrentWeaponType() : Configs::Equipment::WeaponType::None;
        if (sound == nullptr) {
            return;
        }
        if (weapon == Configs::Equipment::WeaponType::Range) {
            sound->SoundRangeHitCharacter();
        } else {
            sound->SoundMeleeHitCharacter();
        }
    } else if (sound != nullptr) {
        sound->SoundHitMonster();
    }
}

void EntityAttack::StartCooldown() {
    Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
    if (runner == nullptr) {
        // No runner to wait on: the attack is ready again at once rather than never.
        _canAttack = true;
        return;
    }
    Engine::Ref<EntityAttack> self(this);
    _cooldownRoutine = Tools::RoutineRunnerExtensions::Delay(*runner, _attacksDeltaTime, [self] {
        if (EntityAttack* attack = self.Get()) {
            attack->_canAttack = true;
        }
    });
}

void EntityAttack::OnDestroy() {
    // The delay runs on the runner, not on this component, so it has to be stopped there.
    if (Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
        runner != nullptr && _cooldownRoutine.IsSet()) {
        runner->StopRoutine(_cooldownRoutine);
    }
}

void EntityAttack::OnApplicationQuit() {
    // With the runner dropped, an OnDestroy that follows makes no call on it.
    _routineRunner = nullptr;
}

} // namespace Core::Entities
