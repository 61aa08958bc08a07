#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/boosters/BoosterObject.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/shell/configs/BoostersData.h"
#include "game/shell/configs/BoostersSpawnSettingConfig.h"
#include "game/shell/tools/FrameTimer.h"

#include <map>
#include <memory>
#include <vector>

namespace Core::Levels {
class GameLevelsManager;
}

namespace Core::Boosters {

/// Spawns boosters on random active money spawn points of its platform, every TimerSpawn seconds
/// from the stage's start, CountSpawnBoosters at a time while fewer than MaxCountSpawnedBoosters lie
/// there, each of a kind open at the current level number and below its own MaxCount. At the
/// maximum the timer waits for a pick-up. It does not pause with the game.
class BoostersProvider : public Engine::Component {
public:
    using SpawnedMap = std::map<Configs::Boosters::TypeBoosters, std::vector<Engine::Ref<BoosterObject>>>;

    /// What the template sets (either may be null: then nothing spawns).
    void SetConfigs(const Configs::Boosters::BoostersData* boostersData,
                    const Configs::Boosters::BoostersSpawnSettingConfig* spawnSetting);

    /// Remembers both and takes the booster kinds open at the current level number.
    void Init(Environment::MoneySpawnPointsAggregator* moneySpawnPointsAggregator,
              Levels::GameLevelsManager& gameLevelsManager);
    /// The same with the level number given.
    void Init(Environment::MoneySpawnPointsAggregator* moneySpawnPointsAggregator, int levelNumber);

    bool LaunchSpawnBoosters = false;
    /// The boosters lying on the platform, by kind (a kind appears once one has been spawned).
    [[nodiscard]] const SpawnedMap& SpawnedBoosters() const { return _spawnedBoosters; }
    /// Every booster lying on the platform, in kind order then spawn order.
    [[nodiscard]] std::vector<BoosterObject*> AllSpawnedBoosters() const;
    [[nodiscard]] int CountSpawnedBoosters() const { return _countSpawnedBoosters; }
    [[nodiscard]] const std::vector<const Configs::Boosters::BoosterConfig*>&
    AvailableBoosterConfigs() const {
        return _availableBoosterConfigs;
    }
    [[nodiscard]] const Tools::FrameTimer* Timer() const { return _frameTimer.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Spawn();
    void SpawnBooster();
    void OnCollect(BoosterObject* booster);

    const Configs::Boosters::BoostersData* _boostersData = nullptr;
    const Configs::Boosters::BoostersSpawnSettingConfig* _boostersSpawnSettingConfig = nullptr;
    std::unique_ptr<Tools::FrameTimer> _frameTimer;
    int _countSpawnedBoosters = 0;
    SpawnedMap _spawnedBoosters;
    Engine::Ref<Environment::MoneySpawnPointsAggregator> _moneySpawnPointsAggregator;
    std::vector<const Configs::Boosters::BoosterConfig*> _availableBoosterConfigs;
    std::map<BoosterObject*, Engine::Subscription> _collectSubscriptions;
};

} // namespace Core::Boosters
