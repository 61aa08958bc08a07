/*
 * Raises a buyer's speed for a while and shows it with a trail, particles or both. The constructor
 * only records the old and new speeds; nothing changes on the buyer until the container calls
 * Init, and CompleteBooster undoes it. The buyer and the particles are held through Refs, so each
 * method checks that they still exist.
 */
#include "game/gameplay/boosters/BoosterSpeedUpEffectInformation.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/boosters/MeshTrail.h"
#include "game/gameplay/entities/MovementBase.h"

namespace Core::Boosters {

using Configs::Boosters::DisplayEffect;

// Both speeds are fixed here. At speed 5 with an increment of 2 the effect stores 5 and 7. A
// repeat made meanwhile would store 7 and 9, but the container drops it before Init, so the buyer
// still returns to 5.
BoosterSpeedUpEffectInformation::BoosterSpeedUpEffectInformation(
    float lifeTime, std::string nameEffect, Entities::MovementBase& movement,
    const Configs::Boosters::BoosterSpeedUpConfig& config)
    : BoosterEffectInformation(lifeTime, std::move(nameEffect)), _movementBase(&movement),
      oldSpeed(movement.MovementSpeed()), newSpeed(movement.MovementSpeed() + config.IncrementSpeed()),
      _time(lifeTime), _particlesTemplate(config.RunParticles()), _effect(config.Effect()) {}

void BoosterSpeedUpEffectInformation::Init() {
    Entities::MovementBase* movement = _movementBase.Get();
    if (movement == nullptr) {
        return;
    }
    movement->SetSpeed(newSpeed);
    if (Configs::Boosters::HasFlag(_effect, DisplayEffect::MeshTrail)) {
        if (auto* trail = movement->GetComponent<MeshTrail>()) {
            trail->PlayEffect(_time);
        }
    }
    // Tested apart from the trail, so a config with both flags shows both.
    if (Configs::Boosters::HasFlag(_effect, DisplayEffect::Particles) && !_particlesTemplate.empty()) {
        const auto* templates = Engine::DiContainer::Application().TryResolve<Engine::ObjectTemplates>();
        if (templates != nullptr && templates->Contains(_particlesTemplate)) {
            Engine::GameObject* particles =
                Engine::Instantiate(templates->Get(_particlesTemplate), movement->GetTransform());
            _particles = particles->GetComponentInChildren<Engine::ParticleSystem>();
        }
    }
}

void BoosterSpeedUpEffectInformation::UpdateData() {
    if (!Configs::Boosters::HasFlag(_effect, DisplayEffect::MeshTrail)) {
        return;
    }
    if (Entities::MovementBase* movement = _movementBase.Get()) {
        if (auto* trail = movement->GetComponent<MeshTrail>()) {
            // _time is never counted down here, so the trail gets the full duration again,
            // matching the restarted LifeTime.
            trail->PlayEffect(_time);
        }
    }
}

void BoosterSpeedUpEffectInformation::CompleteBooster() {
    if (Entities::MovementBase* movement = _movementBase.Get()) {
        movement->SetSpeed(oldSpeed);
    }
    if (Engine::ParticleSystem* particles = _particles.Get()) {
        // Looping is switched off before the stop, so the system does not begin another cycle.
        particles->Main().loop = false;
        particles->Stop();
    }
}

} // namespace Core::Boosters
