#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/pedestals/EquipmentItemPedestalsAggregator.h"
#include "game/gameplay/platforms/EquippingPlatformBase.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "game/gameplay/platforms/VelocityBoostEffector.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::Environment {

/// A single platform with its three spawn areas, its pedestals, its money spawn points and its speed
/// strips, found among the template's children when it wakes. Init opens the pedestals for the
/// current level number; each sale is announced once through TextBuyCompleted.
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
    /// Raised for a sale on any platform: the item's stat text and where to show it.
    [[nodiscard]] static Engine::Event<const std::string&, Engine::Transform*>& TextBuyCompleted();

    /// Remembers the level manager, lets the money spawn points pop their first coins and opens the
    /// pedestals for the current level number.
    void Init(CollectableMoneyPool& moneyPool, Levels::GameLevelsManager& gameLevelsManager) override;
    /// Starts the stage: the boosters begin to spawn.
    void StartStage() override;
    /// Stops or resumes the pedestals' sales, the money points' cooldowns and the speed strips.
    void SetPause(bool pause) override;

    /// The money spawn points, or null on a platform without any.
    [[nodiscard]] MoneySpawnPointsAggregator* MoneySpawnPoints() const { return _moneySpawnPoints.Get(); }
    [[nodiscard]] std::vector<VelocityBoostEffector*> SpeedStrips() const;
    /// The pedestal grid, or null on a platform without pedestals.
    [[nodiscard]] EquipmentItemPedestalsAggregator* PedestalsAggregator() const {
        return _pedestalsAggregator.Get();
    }
    [[nodiscard]] std::vector<EquipmentItemPedestal*> EquipmentItemPedestals() const;
    /// The booster spawner, or null on a platform without one.
    [[nodiscard]] Boosters::BoostersProvider* BoostersProvider() const { return _boostersProvider.Get(); }

    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] Levels::GameLevelsManager* GameLevelsManager() const { return _gameLevelsManager; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Environment::PlayerSpawnArea> _playerSpawnArea;
    Engine::Ref<Environment::AIPlayersSpawnArea> _aIPlayersSpawnArea;
    Engine::Ref<Environment::BossBehindDoorSpawnArea> _bossBehindDoorSpawnArea;
    Engine::Ref<MoneySpawnPointsAggregator> _moneySpawnPoints;
    Engine::Ref<EquipmentItemPedestalsAggregator> _pedestalsAggregator;
    Engine::Ref<Boosters::BoostersProvider> _boostersProvider;
    std::vector<std::shared_ptr<Engine::Subscription>> _buyCompleted;
    std::vector<Engine::Ref<VelocityBoostEffector>> _speedStrips;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    bool _started = false;
    bool _paused = false;
};

/// Marks the root of a fight scene's platform template.
class FightPlatform final : public Engine::Component {};

} // namespace Core::Environment
