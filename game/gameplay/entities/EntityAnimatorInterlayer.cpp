/*
 * Turns attack calls into animator triggers and lets the clip's hit event run the caller's
 * callback. PlayAttack stores the callback and OnDamageDealt consumes it, while InterruptAttack
 * and death drop it. Bind subscribes once, whichever of Construct, Start or PlayAttack comes
 * first, and Revive clears the subscriptions to bind again.
 */
#include "game/gameplay/entities/EntityAnimatorInterlayer.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/Entity.h"

namespace Core::Entities {

namespace {
constexpr const char* AttackTrigger = "Attack";
constexpr const char* ToIdleTrigger = "ToIdle";
constexpr const char* TakeHitTrigger = "TakeHit";
constexpr const char* DeathTrigger = "Death";
constexpr const char* ReviveTrigger = "Revive";
constexpr const char* SpeedFloat = "Speed";
} // namespace

void EntityAnimatorInterlayer::Construct(Engine::DiContainer& container) {
    Engine::Animator* animator = EngineAnimator();
    // A controller already on the animator wins; the named one only fills an empty slot.
    if (animator != nullptr && !_controllerName.empty() && animator->Controller() == nullptr) {
        if (const auto* library = container.TryResolve<Engine::AnimationLibrary>()) {
            if (auto controller = library->Controller(_controllerName)) {
                animator->SetController(std::move(controller));
            }
        }
    }
    Bind();
}

void EntityAnimatorInterlayer::Start() {
    Bind();
}

void EntityAnimatorInterlayer::Bind() {
    if (_bound) {
        return;
    }
    _bound = true;
    if (Engine::Animator* animator = EngineAnimator()) {
        SetAnimator(animator);
        _hitEvent = animator->AddEventHandler("OnDamageDealt", *this, [this] { OnDamageDealt(); });
    }
    if (Entity* entity = _entity.Get()) {
        _damageApplied = entity->DamageApplied().Subscribe([this](const AppliedDamage&) {
            // The death subscription doubles as the alive flag: once it is reset, further hits no
            // longer set TakeHit. On a fatal hit the damage event comes first, so TakeHit is set
            // before Death.
            if (Engine::Animator* animator = EngineAnimator(); animator != nullptr && _died.Active()) {
                animator->SetTrigger(TakeHitTrigger);
            }
        });
        _died = entity->Died().Subscribe([this](Entity&) {
            _died.Reset();
            // A fighter that dies in mid-swing must not land its pending hit.
            _damageDealt = nullptr;
            if (Engine::Animator* animator = EngineAnimator()) {
                animator->SetTrigger(DeathTrigger);
            }
        });
    }
}

Engine::Animator* EntityAnimatorInterlayer::EngineAnimator() const {
    if (auto* animator = dynamic_cast<Engine::Animator*>(Animator())) {
        return animator;
    }
    return GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void EntityAnimatorInterlayer::PlayAttack(std::function<void()> damageDealt) {
    Bind();
    // Replaces a callback still waiting from an earlier attack, whose hit then never lands.
    _damageDealt = std::move(damageDealt);
    Engine::Animator* animator = EngineAnimator();
    if (animator != nullptr && animator->Controller() != nullptr) {
        animator->SetTrigger(AttackTrigger);
    } else {
        // Nothing plays the swing, so no hit event would come: the hit lands at once rather than never.
        OnDamageDealt();
    }
}

void EntityAnimatorInterlayer::InterruptAttack() {
    _damageDealt = nullptr;
    if (Engine::Animator* animator = EngineAnimator()) {
        animator->SetTrigger(ToIdleTrigger);
    }
}

void EntityAnimatorInterlayer::SetSpeed(float speed) {
    if (Engine::Animator* animator = EngineAnimator()) {
        animator->SetFloat(SpeedFloat, speed);
    }
}

void EntityAnimatorInterlayer::OnDamageDealt() {
    // Taken out before it runs, so the callback may call PlayAttack without its new hit being
    // wiped. A moved-from function is in an unspecified state, hence the explicit null.
    std::function<void()> pending = std::move(_damageDealt);
    _damageDealt = nullptr;
    if (pending) {
        pending();
    }
}

void EntityAnimatorInterlayer::Revive() {
    if (Engine::Animator* animator = EngineAnimator()) {
        // Clears a death trigger that is still set, so it cannot follow the revival.
        animator->ResetTrigger(DeathTrigger);
        animator->SetTrigger(ReviveTrigger);
    }
    _bound = false;
    _hitEvent.Reset();
    _damageApplied.Reset();
    _died.Reset();
    Bind();
}

// The handlers capture this, so they must not outlive the object.
void EntityAnimatorInterlayer::OnDestroy() {
    _damageApplied.Reset();
    _died.Reset();
    _hitEvent.Reset();
}

} // namespace Core::Entities
