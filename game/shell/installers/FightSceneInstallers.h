#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/entities/SharedDataKinds.h"

#include <memory>

namespace Core::Installers {

/// Fills the container of "BossFightScene": the hero made from its template and initialised from
/// the stage's shared record, the current boss level's record, and the boss made from the level's
/// boss template and initialised from it. Throws std::logic_error when the current level is not a
/// boss level.
class BossFightSceneInstaller final : public Engine::Component {
public:
    void InstallBindings(Engine::DiContainer& container);
};

/// Fills the container of "AIFightScene": the hero as in the boss fight, the current AI level's
/// record of its main rival, and the fighting rival initialised from it. Throws std::logic_error
/// when the current level is not an AI level.
class AnotherPlayerFightSceneInstaller final : public Engine::Component {
public:
    void InstallBindings(Engine::DiContainer& container);
};

/// Fills the container of "ArenaFightScene": the joystick input (not paused by the pause service)
/// and the arena hero, bound as its base type Player; the bootstrapper initialises it.
class ArenaFightSceneInstaller final : public Engine::Component {
public:
    void InstallBindings(Engine::DiContainer& container);
};

/// The hero's record from the last stage; a fight reached without a stage (a debug jump) publishes
/// one over a copy of the meta stats, with a warning.
std::shared_ptr<Entities::PlayerSharedData> PlayerRecord(Engine::DiContainer& container);

/// Where the fighters stand in the fight scenes.
struct FightSpawnPoints {
    static constexpr Engine::Vector3 Player{-1.8f, 0, 0};
    static constexpr Engine::Vector3 Enemy{1.8f, 0, 0};
};

} // namespace Core::Installers
