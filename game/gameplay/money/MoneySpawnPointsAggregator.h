#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/money/MoneySpawnPoint.h"
#include "game/shell/tools/IPauseHandler.h"

#include <vector>

namespace Core::Environment {

class CollectableMoneyPool;

/// The money spawn points of one platform, in the order the template lists them.
class MoneySpawnPointsAggregator : public Engine::Component, public Pause::IPauseHandler {
public:
    void SetSpawnPoints(std::vector<MoneySpawnPoint*> spawnPoints);
    [[nodiscard]] std::vector<MoneySpawnPoint*> SpawnPoints() const;

    /// Initialises every point, in order.
    void Init(CollectableMoneyPool* moneyPool);
    /// Stops or resumes every point's cooldown.
    void SetPause(bool pause) override;
    /// One of the active points, chosen uniformly, taken out of spawning for a booster (its coin
    /// disappears); nullptr when none is active.
    [[nodiscard]] MoneySpawnPoint* GetRandomPositionSpawnPoint();

private:
    std::vector<Engine::Ref<MoneySpawnPoint>> _spawnPoints;
};

} // namespace Core::Environment
