// Target: one headless frame of the arena fight with its largest authored wave alive (six
// monsters chasing and hitting the hero, the hero swinging at them) takes at most 300 µs.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/spawners/ArenaMonstersSpawner.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>

namespace {

template <class T>
T* FindInScene(const char* sceneName) {
    Engine::Scene* scene = Engine::SceneManager::Get().GetSceneByName(sceneName);
    if (scene == nullptr) {
        return nullptr;
    }
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

// The third science-fiction level: four drones and two mechs. The hero neither dies nor kills, so
// the whole wave stays alive while it is measured.
void BM_ArenaFightFrame_LargestWaveAlive(benchmark::State& state) {
    using Orvelle::Bench::BenchGame;
    BenchGame game(12);
    if (!game.Start()) {
        state.SkipWithError("the equipping scene did not open");
        return;
    }
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    game.runtime->RunFrames(2);
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    game.runtime->RunUntil([] { return BenchGame::Settled("ArenaFightScene"); }, 60 * 180);
    auto* spawner = FindInScene<Core::Spawners::ArenaMonstersSpawner>("ArenaFightScene");
    auto* hero = FindInScene<Core::Entities::Player::ArenaFightingPlayer>("ArenaFightScene");
    if (spawner == nullptr || hero == nullptr) {
        state.SkipWithError("the arena fight did not open");
        return;
    }
    Core::Entities::Player::PlayerMetaService::IsImmortal = true;
    hero->Stats()->DamageStat()->SetRawValue(0.0f);
    game.runtime->RunUntil([spawner] { return spawner->WaitingCount() == 0; }, 60 * 30);
    state.counters["alive"] = spawner->AliveMonstersCount();
    for (auto _ : state) {
        game.runtime->RunFrames(1);
    }
    state.counters["alive_after"] = spawner->AliveMonstersCount();
    Core::Entities::Player::PlayerMetaService::IsImmortal = false;
}
BENCHMARK(BM_ArenaFightFrame_LargestWaveAlive)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
