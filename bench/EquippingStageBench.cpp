// Target: one headless frame of the equipping stage on the largest authored platform, with every
// pedestal, coin and speed strip live and the hero running, takes at most 300 µs (a 60 Hz frame
// on a phone leaves 16.7 ms for everything, drawing included).
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Prefs.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/sound/SoundManager.h"
#include "support/GameStatics.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// Level 1's platform (every biome's is the same size, with 8 pedestals, 12 money points and 2 strips):
// the stage started, the hero running in a wide circle.
void BM_EquippingStageFrame_HeroRunning(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    Orvelle::Bench::ResetGameStatics(root);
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
        float angle = 0.0f;
        for (auto _ : state) {
            angle += 0.02f;
            Engine::Input::Enqueue(Engine::JoystickAxis{{std::cos(angle), std::sin(angle)}});
            runtime->RunFrames(1);
        }
        const bool started = Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                             Engine::Time::FrameCount() > 0;
        state.counters["frames"] = Engine::Time::FrameCount();
        state.counters["stage"] = started ? 1 : 0;
        runtime.reset();
    }
    Engine::BackgroundFileWriter::WaitUntilIdle();
    Orvelle::Bench::ResetGameStatics(root);
    Engine::Debug::SetLogEnabled(true);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_EquippingStageFrame_HeroRunning)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
