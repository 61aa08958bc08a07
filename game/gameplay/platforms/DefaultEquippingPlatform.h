#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/gameplay/platforms/EquippingPlatformBase.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "game/gameplay/platforms/VelocityBoostEffector.h"

#include <vector>

namespace Core::Environment {

/// A single platform with its three spawn areas, its money spawn points and its speed strips, found
/// among the template's children when it wakes.
class DefaultEquippingPlatform : public EquippingPlatformBase {
public:
    [[nodiscard]] Environment::BossBehindDoorSpawnArea* BossBehindDoorSpawnArea() const override {
        return _bossBehindDoorSpawnArea.Get();
    }
    [[nodiscard]] Environment::AIPlayersSpawnArea* AIPlayersSpawnArea() const override {
        return _aIPlayersSpawnArea.Get();
    }
    [[nodiscard]] Environment::PlayerSpawnArea* PlayerSpawnArea() const override {
        return _playerSpawnArea.Get();
    }
    /// Remembers the level manager and lets the money spawn points pop their first coins.
    void Init(CollectableMoneyPool& moneyPool, Levels::GameLevelsManager& gameLevelsManager) override;
    void StartStage() override { _started = true; }
    /// Stops or resumes the money points' cooldowns and the speed strips.
    void SetPause(bool pause) override;

    /// The money spawn points, or null on a platform without any.
    [[nodiscard]] MoneySpawnPointsAggregator* MoneySpawnPoints() const { return _moneySpawnPoints.Get(); }
    [[nodiscard]] std::vector<VelocityBoostEffector*> SpeedStrips() const;

    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] Levels::GameLevelsManager* GameLevelsManager() const { return _gameLevelsManager; }

protected:
    void Awake() override;

private:
    Engine::Ref<Environment::PlayerSpawnArea> _playerSpawnArea;
    Engine::Ref<Environment::AIPlayersSpawnArea> _aIPlayersSpawnArea;
    Engine::Ref<Environment::BossBehindDoorSpawnArea> _bossBehindDoorSpawnArea;
    Engine::Ref<MoneySpawnPointsAggregator> _moneySpawnPoints;
    std::vector<Engine::Ref<VelocityBoostEffector>> _speedStrips;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    bool _started = false;
    bool _paused = false;
};

/// Marks the root of a fight scene's platform template.
class FightPlatform final : public Engine::Component {};

} // namespace Core::Environment
