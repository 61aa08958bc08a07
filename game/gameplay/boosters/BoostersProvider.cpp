/*
 * Puts boosters on money spawn points at intervals and keeps count of those not yet picked up.
 * SetConfigs must come before Init, because Init reads the booster data to list the kinds open at
 * the level, and spawning starts only once LaunchSpawnBoosters is true. Update runs the timer and
 * calls Spawn when it completes; SpawnBooster chooses a kind and a point, and listens for the
 * pick-up. OnCollect closes the loop: it unlists and destroys the booster, and gets a timer that
 * was waiting at the maximum going again.
 */
#include "game/gameplay/boosters/BoostersProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/gameplay/boosters/BoosterFactory.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/shell/levels/GameLevelsManager.h"

#include <algorithm>

namespace Core::Boosters {

void BoostersProvider::SetConfigs(const Configs::Boosters::BoostersData* boostersData,
                                  const Configs::Boosters::BoostersSpawnSettingConfig* spawnSetting) {
    _boostersData = boostersData;
    _boostersSpawnSettingConfig = spawnSetting;
    // The timer exists only together with a spawn setting. Update returns without one, which is
    // why Spawn can use the setting unchecked.
    _frameTimer = spawnSetting != nullptr
                      ? std::make_unique<Tools::FrameTimer>(spawnSetting->TimerSpawn(), 0.0f)
                      : nullptr;
}

void BoostersProvider::Init(Environment::MoneySpawnPointsAggregator* moneySpawnPointsAggregator,
                            Levels::GameLevelsManager& gameLevelsManager) {
    // The level index counts from zero and the level number from one: index 0 asks for the kinds
    // open at level 1.
    Init(moneySpawnPointsAggregator, gameLevelsManager.CurrentLevelIndex() + 1);
}

void BoostersProvider::Init(Environment::MoneySpawnPointsAggregator* moneySpawnPointsAggregator,
                            int levelNumber) {
    _moneySpawnPointsAggregator = moneySpawnPointsAggregator;
    _availableBoosterConfigs = _boostersData != nullptr
                                   ? _boostersData->GetAvailableBoosters(levelNumber)
                                   : std::vector<const Configs::Boosters::BoosterConfig*>{};
}

std::vector<BoosterObject*> BoostersProvider::AllSpawnedBoosters() const {
    std::vector<BoosterObject*> all;
    for (const auto& [type, boosters] : _spawnedBoosters) {
        for (const Engine::Ref<BoosterObject>& booster : boosters) {
            // Refs whose booster is gone are skipped, not removed; OnCollect prunes them from the
            // list of the kind picked up.
            if (BoosterObject* live = booster.Get()) {
                all.push_back(live);
            }
        }
    }
    return all;
}

void BoostersProvider::Update() {
    if (!LaunchSpawnBoosters || !_frameTimer) {
        return;
    }
    _frameTimer->Update();
    if (_frameTimer->IsCompleted() && !_frameTimer->IsPause()) {
        Spawn();
    }
}

void BoostersProvider::Spawn() {
    const int maximum = _boostersSpawnSettingConfig->MaxCountSpawnedBoosters();
    // With a maximum of 5, two per spawn and 4 lying there, this spawn brings the count to 6, and
    // the test below then pauses the timer.
    if (_countSpawnedBoosters < maximum) {
        // The maximum is tested once per spawn: one spawn may pass it.
        for (int i = 0; i < _boostersSpawnSettingConfig->CountSpawnBoosters(); ++i) {
            SpawnBooster();
        }
    }
    // Tested again because the loop above may have raised the count. Below the maximum the timer
    // restarts even if nothing could be placed, so the next attempt comes one interval later.
    if (_countSpawnedBoosters < maximum) {
        _frameTimer->RestartTimer();
    } else {
        _frameTimer->SetPause(true);
    }
}

void BoostersProvider::SpawnBooster() {
    std::vector<const Configs::Boosters::BoosterConfig*> candidates;
    for (const Configs::Boosters::BoosterConfig* config : _availableBoosterConfigs) {
        auto found = _spawnedBoosters.find(config->TypeBoosters());
        // A kind that has never been spawned has no entry yet and qualifies without a look at its
        // MaxCount.
        if (found == _spawnedBoosters.end() || static_cast<int>(found->second.size()) < config->MaxCount()) {
            candidates.push_back(config);
        }
    }
    // Left before a point is asked for, so no point is taken out of the money cycle for nothing.
    if (candidates.empty()) {
        return;
    }
    // The index stays valid only if Range leaves out its upper bound: three candidates need 0 to
    // 2.
    const Configs::Boosters::BoosterConfig* config =
        candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    Environment::MoneySpawnPointsAggregator* points = _moneySpawnPointsAggregator.Get();
    Environment::MoneySpawnPoint* point = points != nullptr ? points->GetRandomPositionSpawnPoint() : nullptr;
    if (point == nullptr) {
        return;
    }
    BoosterObject* booster =
        BoosterFactory(config->TemplateBooster, GetTransform()).Spawn(point->GetTransform()->Position());
    if (booster == nullptr) {
        // The point would otherwise stay out of the money cycle for good.
        point->StartSpawnCooldown();
        return;
    }
    booster->Init(*config, point);
    // Keyed by the booster, so OnCollect can drop exactly this subscription.
    _collectSubscriptions[booster] =
        booster->Collect.Subscribe([this](BoosterObject* collected) { OnCollect(collected); });
    _spawnedBoosters[config->TypeBoosters()].emplace_back(booster);
    ++_countSpawnedBoosters;
}

void BoostersProvider::OnCollect(BoosterObject* booster) {
    _collectSubscriptions.erase(booster);
    auto& list = _spawnedBoosters[booster->TypeBoosters()];
    list.erase(std::remove_if(list.begin(), list.end(),
                              [booster](const Engine::Ref<BoosterObject>& listed) {
                                  return listed.Get() == booster || listed.Get() == nullptr;
                              }),
               list.end());
    Engine::Object::Destroy(booster->GetGameObject());
    // Compared before the count drops: at 5 of 5 the timer was waiting and restarts, while at 4 of
    // 5 it is already running and keeps its progress.
    if (_countSpawnedBoosters >= _boostersSpawnSettingConfig->MaxCountSpawnedBoosters()) {
        _frameTimer->RestartTimer();
    }
    --_countSpawnedBoosters;
}

void BoostersProvider::OnDestroy() {
    LaunchSpawnBoosters = false;
    // The handlers capture this provider, so they must not outlive it.
    _collectSubscriptions.clear();
}

} // namespace Core::Boosters
