/*
 * Turns a named configuration asset into a working monster during injection: Construct looks the
 * asset up and hands it to Init, which sets the attack interval, new stats and the chase speed.
 * The movement has to be attached before that, since Init sets it up only if its reference is
 * already filled.
 */
#include "game/gameplay/entities/enemies/ArenaMonster.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"

namespace Core::Entities::Enemies {

void ArenaMonster::SetMovementToPlayer(MovementToPlayer* movement) {
    _movement = movement;
    SetMovement(movement);
}

void ArenaMonster::Construct(Engine::DiContainer& container) {
    Entity::Construct(container);
    const auto* assets = container.TryResolve<Engine::Assets>();
    // Without Assets, with an empty name or with a configuration of another type the result is
    // null, so one check below covers them all and Init is not reached.
    const auto* config = assets != nullptr && !_configName.empty()
                             ? dynamic_cast<const Configs::Entities::ArenaMonsterConfig*>(
                                   assets->Find<Configs::Entities::EntityConfig>(_configName))
                             : nullptr;
    if (config == nullptr) {
        Engine::Debug::LogError("The arena monster \"" + _configName + "\" has no ArenaMonsterConfig");
        return;
    }
    Init(*config);
}

void ArenaMonster::Init(const Configs::Entities::ArenaMonsterConfig& config) {
    _config = config;
    InitAttack(config.AttackDeltaTime());
    SetStats(std::make_shared<ManualStats>(config.StartStats()));
    if (MovementToPlayer* movement = _movement.Get()) {
        movement->Init(dynamic_cast<Entities::AnimatorInterlayer*>(AnimatorInterlayer()),
                       config.MovementSpeed(), 1.0f);
    }
}

} // namespace Core::Entities::Enemies
