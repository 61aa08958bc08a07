// Target: one headless frame of the arena fight with its largest authored wave alive (six
// monsters chasing and hitting the hero, the hero swinging at them) takes at most 300 µs.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/spawners/ArenaMonstersSpawner.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "support/GameStatics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

bool Settled(const char* scene) {
    return Core::Scenes::SceneLoader::NameActiveScene() == scene &&
           !Engine::DiContainer::Application().Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching();
}

// The third science-fiction level: four drones and two mechs. The hero neither dies nor kills, so
// the whole wave stays alive while it is measured.
void BM_ArenaFightFrame_LargestWaveAlive(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    Orvelle::Bench::ResetGameStatics(root);
    std::filesystem::create_directories(root / "FileData");
    std::ofstream(root / "FileData" / "Player.json") << R"({"LevelIndex": 12})";
    Engine::SdkStandInConfig sdk;
    sdk.InitializeAfterFrames = 0;
    Engine::PublisherSdk::UseStandInConfig(sdk);
    {
        auto runtime = std::make_unique<Engine::Runtime>();
        Core::Bootstrap::GameApplication game(Orvelle::Bench::ConfigFolder);
        game.Start(*runtime);
        runtime->RunUntil([] { return Settled("EquipmentStageScene"); }, 600);
        Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
        runtime->RunFrames(2);
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        runtime->RunUntil([] { return Settled("ArenaFightScene"); }, 60 * 180);
        auto* spawner = FindInScene<Core::Spawners::ArenaMonstersSpawner>("ArenaFightScene");
        auto* hero = FindInScene<Core::Entities::Player::ArenaFightingPlayer>("ArenaFightScene");
        if (spawner == nullptr || hero == nullptr) {
            state.SkipWithError("the arena fight did not open");
        } else {
            Core::Entities::Player::PlayerMetaService::IsImmortal = true;
            hero->Stats()->DamageStat()->SetRawValue(0.0f);
            runtime->RunUntil([spawner] { return spawner->WaitingCount() == 0; }, 60 * 30);
            state.counters["alive"] = spawner->AliveMonstersCount();
            for (auto _ : state) {
                runtime->RunFrames(1);
            }
            state.counters["alive_after"] = spawner->AliveMonstersCount();
        }
        Core::Entities::Player::PlayerMetaService::IsImmortal = false;
        runtime.reset();
    }
    Engine::BackgroundFileWriter::WaitUntilIdle();
    Orvelle::Bench::ResetGameStatics(root);
    Engine::Debug::SetLogEnabled(true);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ArenaFightFrame_LargestWaveAlive)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
