/*
 * Forwards setup and pause to the platform's spawn points and picks one for a booster. Every pass
 * goes through SpawnPoints, which leaves out points that no longer exist, so callers get plain
 * pointers without null checks.
 */
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"

#include "engine/core/Random.h"

namespace Core::Environment {

void MoneySpawnPointsAggregator::SetSpawnPoints(std::vector<MoneySpawnPoint*> spawnPoints) {
    _spawnPoints.assign(spawnPoints.begin(), spawnPoints.end());
}

std::vector<MoneySpawnPoint*> MoneySpawnPointsAggregator::SpawnPoints() const {
    std::vector<MoneySpawnPoint*> points;
    for (const Engine::Ref<MoneySpawnPoint>& point : _spawnPoints) {
        if (MoneySpawnPoint* live = point.Get()) {
            points.push_back(live);
        }
    }
    return points;
}

void MoneySpawnPointsAggregator::Init(CollectableMoneyPool* moneyPool) {
    for (MoneySpawnPoint* point : SpawnPoints()) {
        point->Init(moneyPool);
    }
}

void MoneySpawnPointsAggregator::SetPause(bool pause) {
    for (MoneySpawnPoint* point : SpawnPoints()) {
        point->SetPause(pause);
    }
}

MoneySpawnPoint* MoneySpawnPointsAggregator::GetRandomPositionSpawnPoint() {
    std::vector<MoneySpawnPoint*> active;
    // Active includes points whose coin was collected and that are cooling down, not just those
    // with a coin lying on them.
    for (MoneySpawnPoint* point : SpawnPoints()) {
        if (point->IsActiveSpawnedPoint()) {
            active.push_back(point);
        }
    }
    if (active.empty()) {
        return nullptr;
    }
    MoneySpawnPoint* chosen =
        active[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(active.size())))];
    // Clears the point's active flag, so the next call cannot return it again until a new coin has
    // popped there.
    chosen->Dispose();
    return chosen;
}

} // namespace Core::Environment
