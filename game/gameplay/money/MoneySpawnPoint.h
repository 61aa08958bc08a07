#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/money/CollectableResource.h"
#include "game/shell/configs/MoneySpawnPointConfig.h"
#include "game/shell/tools/FrameTimer.h"

#include <memory>

namespace Core::Environment {

class ResourcesSpawnAnimation;

/// A place on the platform that holds at most one coin. Once its coin starts flying to a collector
/// it cools down for the config's SpawnCooldown seconds of unpaused game time, then pops a new one.
/// Dispose takes it out of the cycle (a booster lies there) until StartSpawnCooldown runs again.
class MoneySpawnPoint : public Engine::Component {
public:
    MoneySpawnPoint();
    ~MoneySpawnPoint() override;

    void SetConfig(const Configs::Environment::MoneySpawnPointConfig& config) { _config = config; }

    /// Remembers the pool and pops a coin at once, unless one lies here already.
    void Init(CollectableMoneyPool* moneyPool);
    /// Starts (again) the countdown to the next coin; the coin lying here, if any, is forgotten.
    void StartSpawnCooldown();
    /// Stops or resumes the countdown; a restarted countdown keeps the pause.
    void SetPause(bool pause);
    /// Ends the pop, takes away a coin still lying here (one already claimed by a collector keeps
    /// flying to it) and leaves the cycle.
    void Dispose();

    /// Its coin lies on it, not yet collected.
    [[nodiscard]] bool IsSpawnedMoney() const { return _isSpawnedMoney; }
    /// It takes part in spawning and may receive a booster.
    [[nodiscard]] bool IsActiveSpawnedPoint() const { return _isActiveSpawnedPoint; }
    /// The countdown, once the first one started.
    [[nodiscard]] const Tools::FrameTimer* Timer() const { return _frameTimer.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SpawnMoney();

    Configs::Environment::MoneySpawnPointConfig _config;
    std::unique_ptr<ResourcesSpawnAnimation> _resourcesSpawnAnimation;
    Engine::Ref<CollectableMoneyPool> _moneyPool;
    Engine::Ref<CollectableResource> _activeVolute;
    std::unique_ptr<Tools::FrameTimer> _frameTimer;
    Engine::Subscription _timerCompleted;
    Engine::Subscription _voluteCollected;
    bool _isSpawnedMoney = false;
    bool _isActiveSpawnedPoint = false;
    bool _isPause = false;
};

} // namespace Core::Environment
