/*
 * Turns hits into health loss, feedback and one death report per life. ApplyDamage lowers the
 * health in the shared stats, raises the damage event, plays the feedback and then calls Die,
 * which stops the movement before raising Died. Attack and movement are optional links, checked
 * before use. Stats must be set first, or hits and stat changes have no effect.
 */
#include "game/gameplay/entities/Entity.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/IEntityAttack.h"
#include "game/gameplay/entities/IEntityMovement.h"

#include <algorithm>

namespace Core::Entities {

// The function-local static is created on the first call and shared by all entities.
Engine::Event<TakeDamageSound>& Entity::TakeDamageSoundRequested() {
    static Engine::Event<TakeDamageSound> requested;
    return requested;
}

void Entity::ApplyDamage(int damage) {
    if (!CanApplyDamage()) {
        return;
    }
    if (!_stats) {
        Engine::Debug::LogWarning("Entity " + GetGameObject()->Name() + " has no stats to take damage with");
        return;
    }
    Entities::HealthPointsStat& health = *_stats->HealthPointsStat();
    const float before = health.RawValue();
    // Hits are reported in whole points: 3.7 health hit for 5 counts as 3 before and, after the
    // max, 0 left, so 3 points were removed.
    const int wholeBefore = Engine::Mathf::TruncToInt(before);
    health.SetRawValue(before - static_cast<float>(damage));
    const int wholeAfter = Engine::Mathf::TruncToInt(health.RawValue());
    _damageApplied.Raise({damage, wholeBefore - std::max(wholeAfter, 0)});
    PlayHitFeedback();
    if (wholeAfter <= 0) {
        // Zeroed before Die, so handlers of Died read 0 rather than a leftover fraction or a
        // negative value.
        health.SetRawValue(0.0f);
        Die();
    }
}

void Entity::PlayHitFeedback() {
    Engine::Haptics::ImpactMedium();
    TakeDamageSoundRequested().Raise(HitSound());
}

void Entity::Construct(Engine::DiContainer& container) {
    _routineRunner = container.TryResolve<Bootstrap::IRoutineRunner>();
}

void Entity::InitAttack(std::optional<float> attacksDeltaTime) {
    if (IEntityAttack* attack = _attack.Get()) {
        attack->Init(*this, _routineRunner.Get(), AnimatorInterlayer(), attacksDeltaTime);
    }
}

void Entity::Die() {
    if (_isDead) {
        return;
    }
    // Set before the event, so a handler that calls Die again returns at once.
    _isDead = true;
    if (IEntityMovement* movement = _movementBase.Get()) {
        movement->SetCanMove(false);
    }
    _died.Raise(*this);
}

void Entity::ResetDeath() {
    if (!_isDead) {
        return;
    }
    _isDead = false;
    if (IEntityMovement* movement = _movementBase.Get()) {
        movement->SetCanMove(true);
    }
}

void Entity::InitAnimator(Entities::AnimatorInterlayer* animator) {
    _animatorInterlayer = animator;
}

void Entity::SetPause(bool pause) {
    if (IEntityMovement* movement = _movementBase.Get()) {
        movement->SetPause(pause);
    }
}

bool Entity::CanMove() const {
    const IEntityMovement* movement = _movementBase.Get();
    return movement != nullptr && movement->CanMove();
}

void Entity::SetCanMove(bool canMove) {
    if (IEntityMovement* movement = _movementBase.Get()) {
        movement->SetCanMove(canMove);
    }
}

IAnimator* Entity::AnimatorInterlayer() const {
    return _animatorInterlayer.Get();
}

void Entity::AddStats(const Equipment::ManualStatsData& stats) {
    if (_stats) {
        *_stats += stats;
    }
}

void Entity::RemoveStats(const ManualStats& stats) {
    if (_stats) {
        *_stats -= stats;
    }
}

} // namespace Core::Entities
