#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/spawners/ArenaMonstersSpawnerData.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <deque>
#include <memory>
#include <vector>

namespace Core::Spawners {

/// Makes the arena's monsters from its data, lets the first in at once and one more every spawn
/// interval at a random spawn point, and counts the kills: each kill but the last raises
/// MonsterKilled with the number still alive (those still waiting included), the last one raises
/// AllMonstersKilled, once. A monster is counted once however often it is hit after its death.
/// Destroying the spawner stops its spawning.
class ArenaMonstersSpawner final : public Engine::Component {
public:
    class ArenaMonstersSpawnerHandler;

    /// Makes every monster of `data` (inactive, under the spawner) through `container`, then starts
    /// letting them in. A template that makes no entity is skipped with an error.
    std::unique_ptr<ArenaMonstersSpawnerHandler> Init(const ArenaMonstersSpawnerData& data,
                                                      Bootstrap::IRoutineRunner& routineRunner,
                                                      Engine::DiContainer& container);
    /// Stops letting monsters in.
    void Stop();

    [[nodiscard]] Engine::Event<>& AllMonstersKilled() { return _allMonstersKilled; }
    [[nodiscard]] Engine::Event<int>& MonsterKilled() { return _monsterKilled; }
    [[nodiscard]] int AliveMonstersCount() const { return _aliveMonstersCount; }
    [[nodiscard]] int WaitingCount() const { return static_cast<int>(_definedMonsters.size()); }
    [[nodiscard]] std::vector<Entities::Entity*> DefinedMonsters() const;

    /// Where monsters come in (the template's author sets them).
    void SetSpawnPoints(std::vector<Engine::Transform*> spawnPoints);

protected:
    void OnDestroy() override { Stop(); }

private:
    void SpawnNext();
    void MonsterDieHandle(Entities::Entity& monster);

    std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;
    Engine::Event<> _allMonstersKilled;
    Engine::Event<int> _monsterKilled;
    std::deque<Engine::Ref<Entities::Entity>> _definedMonsters;
    float _spawnDeltaTime = 0.0f;
    int _aliveMonstersCount = 0;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    Bootstrap::RoutineHandle _spawningProcessRoutine;
    std::vector<Engine::Ref<Entities::Entity>> _allMonsters;
    std::vector<Engine::Subscription> _diedSubscriptions;
};

/// Re-raises the spawner's events for the arena's owner until Dispose.
class ArenaMonstersSpawner::ArenaMonstersSpawnerHandler {
public:
    explicit ArenaMonstersSpawnerHandler(ArenaMonstersSpawner& spawner);
    ~ArenaMonstersSpawnerHandler() { Dispose(); }
    ArenaMonstersSpawnerHandler(const ArenaMonstersSpawnerHandler&) = delete;
    ArenaMonstersSpawnerHandler& operator=(const ArenaMonstersSpawnerHandler&) = delete;

    [[nodiscard]] Engine::Event<>& AllMonstersKilled() { return _allMonstersKilled; }
    [[nodiscard]] Engine::Event<int>& MonsterKilled() { return _monsterKilled; }
    /// Every monster made for the fight, in the order made.
    [[nodiscard]] std::vector<Entities::Entity*> DefinedMonsters() const;
    void Dispose();

private:
    Engine::Ref<ArenaMonstersSpawner> _spawner;
    Engine::Event<> _allMonstersKilled;
    Engine::Event<int> _monsterKilled;
    Engine::Subscription _allKilled;
    Engine::Subscription _killed;
};

} // namespace Core::Spawners
