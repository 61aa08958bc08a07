// Target: start-up, from the runtime's creation to the equipping scene's Init, headless, takes at
// most 100 ms (the anchor: five seconds is where a phone's cold start counts as excessive).
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Prefs.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/sound/SoundManager.h"
#include "support/GameStatics.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// A first start: no save files, the SDK stand-in as authored (ready after its frames).
void BM_StartUpToTheEquippingSceneInit(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    const Engine::SdkStandInConfig sdk =
        Engine::SdkConfig::ReadFile(Orvelle::Bench::ConfigFolder / "sdk" / "Sdk.json").StandIn;
    int frames = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = root / std::to_string(run++);
        Orvelle::Bench::ResetGameStatics(data);
        Engine::PublisherSdk::UseStandInConfig(sdk);
        state.ResumeTiming();

        auto runtime = std::make_unique<Engine::Runtime>();
        Core::Bootstrap::GameApplication game(Orvelle::Bench::ConfigFolder);
        game.Start(*runtime);
        auto& looks = Engine::DiContainer::Application().Resolve<Core::Visual::VisualSettingService>();
        // The equipping scene's Init makes the level's look current.
        runtime->RunUntil([&] { return looks.VisualSetting.Value() != nullptr; });
        frames = Engine::Time::FrameCount();

        state.PauseTiming();
        runtime.reset();
        Engine::BackgroundFileWriter::WaitUntilIdle();
        Orvelle::Bench::ResetGameStatics(data);
        Engine::Debug::SetLogEnabled(true);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_StartUpToTheEquippingSceneInit)->Unit(benchmark::kMillisecond);

} // namespace
