#include "game/gameplay/platforms/DefaultEquippingPlatform.h"

#include "engine/core/GameObject.h"

namespace Core::Environment {

void DefaultEquippingPlatform::Awake() {
    _playerSpawnArea = Engine::Ref<Environment::PlayerSpawnArea>(
        GetGameObject()->GetComponentInChildren<Environment::PlayerSpawnArea>(true));
    _aIPlayersSpawnArea = Engine::Ref<Environment::AIPlayersSpawnArea>(
        GetGameObject()->GetComponentInChildren<Environment::AIPlayersSpawnArea>(true));
    _bossBehindDoorSpawnArea = Engine::Ref<Environment::BossBehindDoorSpawnArea>(
        GetGameObject()->GetComponentInChildren<Environment::BossBehindDoorSpawnArea>(true));
}

void DefaultEquippingPlatform::Init(CollectableMoneyPool&, Levels::GameLevelsManager& gameLevelsManager) {
    _gameLevelsManager = &gameLevelsManager;
}

} // namespace Core::Environment
