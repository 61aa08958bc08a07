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
    _moneySpawnPoints = GetGameObject()->GetComponentInChildren<MoneySpawnPointsAggregator>(true);
    for (VelocityBoostEffector* strip :
         GetGameObject()->GetComponentsInChildren<VelocityBoostEffector>(true)) {
        _speedStrips.emplace_back(strip);
    }
}

void DefaultEquippingPlatform::Init(CollectableMoneyPool& moneyPool,
                                    Levels::GameLevelsManager& gameLevelsManager) {
    _gameLevelsManager = &gameLevelsManager;
    if (MoneySpawnPointsAggregator* points = _moneySpawnPoints.Get()) {
        points->Init(&moneyPool);
    }
}

void DefaultEquippingPlatform::SetPause(bool pause) {
    _paused = pause;
    if (MoneySpawnPointsAggregator* points = _moneySpawnPoints.Get()) {
        points->SetPause(pause);
    }
    for (VelocityBoostEffector* strip : SpeedStrips()) {
        strip->SetPause(pause);
    }
}

std::vector<VelocityBoostEffector*> DefaultEquippingPlatform::SpeedStrips() const {
    std::vector<VelocityBoostEffector*> strips;
    for (const Engine::Ref<VelocityBoostEffector>& strip : _speedStrips) {
        if (VelocityBoostEffector* live = strip.Get()) {
            strips.push_back(live);
        }
    }
    return strips;
}

} // namespace Core::Environment
