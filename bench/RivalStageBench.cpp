// Target: one headless frame of a rival level's equipping stage, with the rivals deciding (coins,
// boosters, pedestals) and the boosters spawning, takes at most 300 µs.
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "support/GameStatics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// Level 2, the first rival level: the stage started by the stick, then the hero stands while the
// main rival and the extra one equip.
void BM_RivalStageFrame_RivalsDeciding(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    Orvelle::Bench::ResetGameStatics(root);
    std::filesystem::create_directories(root / "FileData");
    std::ofstream(root / "FileData" / "Player.json") << R"({"LevelIndex": 1})";
    Engine::SdkStandInConfig sdk;
    sdk.InitializeAfterFrames = 0;
    Engine::PublisherSdk::UseStandInConfig(sdk);
    {
        auto runtime = std::make_unique<Engine::Runtime>();
        Core::Bootstrap::GameApplication game(Orvelle::Bench::ConfigFolder);
        game.Start(*runtime);
        runtime->RunUntil(
            [] {
                return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                       !Engine::DiContainer::Application()
                            .Resolve<Core::Scenes::ScenesSwitcher>()
                            .IsSwitching();
            },
            600);
        if (Core::Scenes::SceneLoader::NameActiveScene() != "EquipmentStageScene") {
            state.SkipWithError("the equipping scene did not open");
        }
        runtime->RunFrames(30);
        Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
        runtime->RunFrames(2);
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        for (auto _ : state) {
            runtime->RunFrames(1);
        }
        state.counters["frames"] = Engine::Time::FrameCount();
        state.counters["stage"] =
            Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" ? 1 : 0;
        runtime.reset();
    }
    Engine::BackgroundFileWriter::WaitUntilIdle();
    Orvelle::Bench::ResetGameStatics(root);
    Engine::Debug::SetLogEnabled(true);
    std::filesystem::remove_all(root);
}
// 2000 frames fit in level 2's 40-second stage.
BENCHMARK(BM_RivalStageFrame_RivalsDeciding)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
