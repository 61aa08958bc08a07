#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/IEntityAttack.h"
#include "game/gameplay/entities/IEntityMovement.h"
#include "game/gameplay/entities/IMortal.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/TakeDamageSound.h"
#include "game/shell/tools/IPauseHandler.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <memory>
#include <optional>

namespace Core::Entities {

/// Base of every fighter: it holds a ManualStats (shared with whoever else holds it), an attack, an
/// animator wrapper and, where the fighter moves, a movement component. It takes hits through
/// ApplyDamage and reports them through DamageApplied and Died.
///
/// A fighter dies once: Died is raised the first time its health reaches 0, it stops moving, and
/// later hits still lower nothing and report {damage, 0} but raise Died no more, until a subclass
/// brings it back with ResetDeath.
class Entity : public Engine::Component, public IMortal, public Pause::IPauseHandler {
public:
    /// Raised on every hit with the damage asked and the health points actually removed.
    [[nodiscard]] Engine::Event<AppliedDamage>& DamageApplied() override { return _damageApplied; }
    /// Raised with the entity when it dies.
    [[nodiscard]] Engine::Event<Entity&>& Died() { return _died; }

    /// Raised by every hit's feedback, after the medium haptic impact, with the sound to play.
    [[nodiscard]] static Engine::Event<TakeDamageSound>& TakeDamageSoundRequested();

    [[nodiscard]] const std::shared_ptr<ManualStats>& Stats() const { return _stats; }
    /// Set by the subclass's initialisation; the object may be shared with other holders.
    void SetStats(std::shared_ptr<ManualStats> stats) { _stats = std::move(stats); }

    /// Lowers the health by `damage` (when CanApplyDamage allows), reports the hit, plays the hit
    /// feedback and dies when the whole-number health reaches 0 (so 0.5 left counts as dead).
    void ApplyDamage(int damage) override;
    /// True for every entity but a player under the immortality cheat.
    [[nodiscard]] virtual bool CanApplyDamage() const { return true; }
    /// Initialises the attack component with this entity, the routine runner and its animator
    /// wrapper; the pause between attacks changes only when given.
    virtual void InitAttack(std::optional<float> attacksDeltaTime = {});
    /// Reports the death: raises Died and stops the movement. Only the first call after the
    /// entity was alive does anything.
    virtual void Die();
    /// Makes `animator` the entity's animator wrapper (hero skins swap it with the model).
    virtual void InitAnimator(Entities::AnimatorInterlayer* animator);
    /// Pauses or resumes the movement component; nothing without one.
    void SetPause(bool pause) override;

    /// The movement component's switch; false and ignored without one.
    [[nodiscard]] bool CanMove() const;
    void SetCanMove(bool canMove);

    [[nodiscard]] IEntityAttack* Attack() const { return _attack.Get(); }
    [[nodiscard]] IAnimator* AnimatorInterlayer() const;
    /// True from the death until ResetDeath.
    [[nodiscard]] bool IsDead() const { return _isDead; }

    /// Stats += stats; Stats -= stats.
    void AddStats(const Equipment::ManualStatsData& stats);
    void RemoveStats(const ManualStats& stats);

    /// The collaborators a template's author would set.
    void SetAttack(IEntityAttack* attack) { _attack = attack; }
    void SetMovement(IEntityMovement* movement) { _movementBase = movement; }

protected:
    /// Takes the application's routine runner.
    void Construct(Engine::DiContainer& container) override;
    /// The sound this entity's hits ask for.
    [[nodiscard]] virtual TakeDamageSound HitSound() const { return TakeDamageSound::Monster; }
    /// Brings a dead entity back (its health must have been restored): the next death is reported
    /// again and the movement is allowed again.
    void ResetDeath();

private:
    void PlayHitFeedback();

    Engine::Event<AppliedDamage> _damageApplied;
    Engine::Event<Entity&> _died;
    std::shared_ptr<ManualStats> _stats;
    Engine::Ref<IEntityAttack> _attack;
    Engine::Ref<Entities::AnimatorInterlayer> _animatorInterlayer;
    Engine::Ref<IEntityMovement> _movementBase;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    bool _isDead = false;
};

} // namespace Core::Entities
