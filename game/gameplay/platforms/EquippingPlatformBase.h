#pragma once

#include "engine/core/Component.h"
#include "game/shell/tools/IPauseHandler.h"

namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Environment {

class BossBehindDoorSpawnArea;
class AIPlayersSpawnArea;
class PlayerSpawnArea;
class CollectableMoneyPool;

/// The platform the equipping stage is played on, the root component of a platform template. The
/// level's mode builder instantiates it, calls Init once, StartStage when the stage starts, and
/// forwards pauses to it. Any spawn area may be missing (null).
class EquippingPlatformBase : public Engine::Component, public Pause::IPauseHandler {
public:
    [[nodiscard]] virtual Environment::BossBehindDoorSpawnArea* BossBehindDoorSpawnArea() const = 0;
    [[nodiscard]] virtual Environment::AIPlayersSpawnArea* AIPlayersSpawnArea() const = 0;
    [[nodiscard]] virtual Environment::PlayerSpawnArea* PlayerSpawnArea() const = 0;
    virtual void Init(CollectableMoneyPool& moneyPool, Levels::GameLevelsManager& gameLevelsManager) = 0;
    virtual void StartStage() = 0;
    void SetPause(bool pause) override = 0;
};

} // namespace Core::Environment
