// Targets: generating a batch of endless levels (one per authored level) takes well under a frame
// (at most 1 ms, as it runs while a level loads); loading a generated level, curtain included, up to
// its first stage frame takes at most 50 ms of wall time headless; a frame of its equipping stage
// costs no more than an authored one's (at most 300 µs headless).
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/UnlimitLevelsService.h"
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

/// The game started over a save at the 21st level, the first of the second generated batch but
/// one, waiting on its equipping stage.
class GeneratedLevelGame {
public:
    static constexpr int LevelIndex = 20;

    GeneratedLevelGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
        _root = mkdtemp(pattern.data());
        Orvelle::Bench::ResetGameStatics(_root);
        std::filesystem::create_directories(_root / "FileData");
        std::ofstream(_root / "FileData" / "Player.json") << R"({"LevelIndex": )" << LevelIndex << "}";
        Engine::SdkStandInConfig sdk;
        sdk.InitializeAfterFrames = 0;
        Engine::PublisherSdk::UseStandInConfig(sdk);
        runtime = std::make_unique<Engine::Runtime>();
        _game = std::make_unique<Core::Bootstrap::GameApplication>(Orvelle::Bench::ConfigFolder);
        _game->Start(*runtime);
        runtime->RunUntil([] { return OnStage(); }, 600);
    }
    ~GeneratedLevelGame() {
        _game.reset();
        runtime.reset();
        Engine::BackgroundFileWriter::WaitUntilIdle();
        Orvelle::Bench::ResetGameStatics(_root);
        Engine::Debug::SetLogEnabled(true);
        std::filesystem::remove_all(_root);
    }
    GeneratedLevelGame(const GeneratedLevelGame&) = delete;
    GeneratedLevelGame& operator=(const GeneratedLevelGame&) = delete;

    [[nodiscard]] static bool OnStage() {
        return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
               !Engine::DiContainer::Application().Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching();
    }

    std::unique_ptr<Engine::Runtime> runtime;

private:
    std::filesystem::path _root;
    std::unique_ptr<Core::Bootstrap::GameApplication> _game;
};

void BM_GenerateEndlessBatch(benchmark::State& state) {
    GeneratedLevelGame game;
    if (!GeneratedLevelGame::OnStage()) {
        state.SkipWithError("the generated level's stage did not open");
        return;
    }
    auto& container = Engine::DiContainer::Application();
    auto& levels = container.Resolve<Core::Levels::GameLevelsManager>();
    const auto& unlimited = container.Resolve<Core::Levels::UnlimitLevelsService>();
    size_t made = 0;
    for (auto _ : state) {
        auto batch = unlimited.GenerateLevels(levels, GeneratedLevelGame::LevelIndex);
        made = batch.size();
        benchmark::DoNotOptimize(batch);
    }
    state.counters["levels"] = static_cast<double>(made);
}
BENCHMARK(BM_GenerateEndlessBatch)->Unit(benchmark::kMicrosecond);

void BM_GeneratedLevelLoadToFirstFrame(benchmark::State& state) {
    GeneratedLevelGame game;
    if (!GeneratedLevelGame::OnStage()) {
        state.SkipWithError("the generated level's stage did not open");
        return;
    }
    auto& levels = Engine::DiContainer::Application().Resolve<Core::Levels::GameLevelsManager>();
    const int before = Engine::Time::FrameCount();
    for (auto _ : state) {
        levels.ReloadThisLevel();
        game.runtime->RunFrames(1);
        if (!game.runtime->RunUntil([] { return GeneratedLevelGame::OnStage(); }, 600)) {
            state.SkipWithError("the generated level did not load again");
            return;
        }
    }
    state.counters["frames_per_load"] =
        static_cast<double>(Engine::Time::FrameCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GeneratedLevelLoadToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GeneratedLevelStageFrame(benchmark::State& state) {
    GeneratedLevelGame game;
    if (!GeneratedLevelGame::OnStage()) {
        state.SkipWithError("the generated level's stage did not open");
        return;
    }
    for (auto _ : state) {
        game.runtime->RunFrames(1);
    }
    state.counters["frames"] = Engine::Time::FrameCount();
}
BENCHMARK(BM_GeneratedLevelStageFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
