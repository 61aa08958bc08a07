#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/Entity.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

namespace Core::Entities {

/// The animator wrapper of every fighter but the hero: it turns attack and speed requests into the
/// animator's parameters ("Attack", "ToIdle", "Speed") and the entity's hits and death into
/// "TakeHit" and "Death". The attack clip's "OnDamageDealt" event runs the pending hit, once: each
/// PlayAttack lands at most one hit and an interrupted attack lands none. The death is shown once.
///
/// When it starts it takes the animator on its object or below it, gives it the named controller
/// from the animation library when one is bound, and listens to the animator's hit event.
class EntityAnimatorInterlayer : public AnimatorInterlayer {
public:
    /// The entity whose hits and death this wrapper shows (the template's author sets it).
    void SetEntity(Entity* entity) { _entity = entity; }
    /// The controller the animator plays, by its name in the animation library.
    void SetControllerName(std::string name) { _controllerName = std::move(name); }

    void PlayAttack(std::function<void()> damageDealt) override;
    void InterruptAttack() override;
    void SetSpeed(float speed) override;
    /// What the attack clip's hit event calls.
    void OnDamageDealt();
    /// Brings the figure back after a death ("Revive").
    void Revive();

protected:
    void Construct(Engine::DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Engine::Animator* EngineAnimator() const;
    void Bind();

    Engine::Ref<Entity> _entity;
    std::string _controllerName;
    std::function<void()> _damageDealt;
    Engine::Subscription _damageApplied;
    Engine::Subscription _died;
    Engine::Subscription _hitEvent;
    bool _bound = false;
};

} // namespace Core::Entities
