/*
 * Builds the arena's monsters up front and lets them in one by one. Init creates them inactive and
 * puts each into two lists: _definedMonsters is the queue that SpawnNext empties, _allMonsters the
 * full roster. A repeating routine calls SpawnNext until the queue is empty, then Stop ends it.
 * Deaths arrive at MonsterDieHandle, which lowers the count and raises the spawner's events, and
 * the handler passes those on to the arena's owner.
 */
#include "game/gameplay/spawners/ArenaMonstersSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"

namespace Core::Spawners {

void ArenaMonstersSpawner::SetSpawnPoints(std::vector<Engine::Transform*> spawnPoints) {
    _spawnPoints.clear();
    for (Engine::Transform* point : spawnPoints) {
        _spawnPoints.emplace_back(point);
    }
}

std::unique_ptr<ArenaMonstersSpawner::ArenaMonstersSpawnerHandler>
ArenaMonstersSpawner::Init(const ArenaMonstersSpawnerData& data, Bootstrap::IRoutineRunner& routineRunner,
                           Engine::DiContainer& container) {
    _routineRunner = &routineRunner;
    _aliveMonstersCount = 0;
    auto& templates = container.Resolve<Engine::ObjectTemplates>();
    for (const MonsterData& kind : data.Monsters) {
        for (int i = 0; i < kind.Count; ++i) {
            Engine::GameObject* made = templates.Instantiate(kind.MonsterTemplate, GetTransform(), container);
            auto* monster = made != nullptr ? made->GetComponent<Entities::Entity>() : nullptr;
            if (monster == nullptr) {
                Engine::Debug::LogError("The arena monster template \"" + kind.MonsterTemplate +
                                        "\" makes no fighter");
                if (made != nullptr) {
                    Engine::Object::Destroy(made);
                }
                // Leaves the inner loop alone: further copies come from the same template, while
                // the next kinds are still made.
                break;
            }
            made->SetActive(false);
            _definedMonsters.emplace_back(monster);
            // _allMonsters and _diedSubscriptions grow together, so index i means the same monster
            // in both; MonsterDieHandle relies on this.
            _allMonsters.emplace_back(monster);
            ++_aliveMonstersCount;
            _diedSubscriptions.push_back(
                monster->Died().Subscribe([this](Entities::Entity& dead) { MonsterDieHandle(dead); }));
        }
    }
    _spawnDeltaTime = data.SpawnDeltaTime;
    SpawnNext();
    // A single monster is already in by now, so no routine is needed.
    if (!_definedMonsters.empty()) {
        // The routine belongs to the runner and can outlast the spawner, so it holds a Ref and
        // checks it at each tick.
        Engine::Ref<ArenaMonstersSpawner> self(this);
        _spawningProcessRoutine =
            Tools::RoutineRunnerExtensions::Repeat(routineRunner, _spawnDeltaTime, [self] {
                if (ArenaMonstersSpawner* spawner = self.Get()) {
                    spawner->SpawnNext();
                }
            });
    }
    return std::make_unique<ArenaMonstersSpawnerHandler>(*this);
}

void ArenaMonstersSpawner::Stop() {
    if (Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
        runner != nullptr && _spawningProcessRoutine.IsSet()) {
        runner->StopRoutine(_spawningProcessRoutine);
    }
    // Cleared so that a second Stop, such as the one from OnDestroy, finds nothing to stop.
    _spawningProcessRoutine = {};
}

void ArenaMonstersSpawner::SpawnNext() {
    // Monsters destroyed while waiting are dropped here, so they do not use up a tick.
    while (!_definedMonsters.empty() && _definedMonsters.front().Get() == nullptr) {
        _definedMonsters.pop_front();
    }
    if (_definedMonsters.empty()) {
        // With three monsters Init lets in the first, two ticks the others, and the third tick
        // finds the queue empty and stops the routine.
        Stop();
        return;
    }
    Entities::Entity* monster = _definedMonsters.front().Get();
    _definedMonsters.pop_front();
    monster->GetGameObject()->SetActive(true);
    if (!_spawnPoints.empty()) {
        // The index goes straight into the list, so the upper bound must be excluded: 3 points
        // give 0, 1 or 2.
        const int index = Engine::Random::Range(0, static_cast<int>(_spawnPoints.size()));
        if (Engine::Transform* point = _spawnPoints[static_cast<size_t>(index)].Get()) {
            monster->GetTransform()->SetPosition(point->Position());
        }
    }
}

void ArenaMonstersSpawner::MonsterDieHandle(Entities::Entity& monster) {
    for (size_t i = 0; i < _allMonsters.size(); ++i) {
        if (_allMonsters[i].Get() == &monster) {
            // Dropping the subscription keeps a repeated Died from lowering the count twice.
            _diedSubscriptions[i].Reset();
        }
    }
    --_aliveMonstersCount;
    // From three alive the kills raise 2, then 1, then AllMonstersKilled.
    if (_aliveMonstersCount > 0) {
        _monsterKilled.Raise(_aliveMonstersCount);
    } else if (_aliveMonstersCount == 0) {
        _allMonstersKilled.Raise();
    }
}

std::vector<Entities::Entity*> ArenaMonstersSpawner::DefinedMonsters() const {
    std::vector<Entities::Entity*> monsters;
    for (const auto& monster : _allMonsters) {
        if (Entities::Entity* alive = monster.Get()) {
            monsters.push_back(alive);
        }
    }
    return monsters;
}

ArenaMonstersSpawner::ArenaMonstersSpawnerHandler::ArenaMonstersSpawnerHandler(ArenaMonstersSpawner& spawner)
    : _spawner(&spawner) {
    _allKilled = spawner.AllMonstersKilled().Subscribe([this] { _allMonstersKilled.Raise(); });
    _killed = spawner.MonsterKilled().Subscribe([this](int remaining) { _monsterKilled.Raise(remaining); });
}

std::vector<Entities::Entity*> ArenaMonstersSpawner::ArenaMonstersSpawnerHandler::DefinedMonsters() const {
    const ArenaMonstersSpawner* spawner = _spawner.Get();
    return spawner != nullptr ? spawner->DefinedMonsters() : std::vector<Entities::Entity*>{};
}

void ArenaMonstersSpawner::ArenaMonstersSpawnerHandler::Dispose() {
    _allKilled.Reset();
    _killed.Reset();
}

} // namespace Core::Spawners
