// Targets: generating a batch of endless levels (one per authored level) takes well under a frame
// (at most 1 ms, as it runs while a level loads); loading a generated level, curtain included, up to
// its first stage frame takes at most 50 ms of wall time headless; a frame of its equipping stage
// costs no more than an authored one's (at most 300 µs headless).
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/UnlimitLevelsService.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>

namespace {

// The 21st level, the second of the second batch of generated levels.
constexpr int LevelIndex = 20;
using Orvelle::Bench::BenchGame;

void BM_GenerateEndlessBatch(benchmark::State& state) {
    BenchGame game(LevelIndex);
    if (!game.Start()) {
        state.SkipWithError("the generated level's stage did not open");
        return;
    }
    auto& container = Engine::DiContainer::Application();
    auto& levels = container.Resolve<Core::Levels::GameLevelsManager>();
    const auto& unlimited = container.Resolve<Core::Levels::UnlimitLevelsService>();
    size_t made = 0;
    for (auto _ : state) {
        auto batch = unlimited.GenerateLevels(levels, LevelIndex);
        made = batch.size();
        benchmark::DoNotOptimize(batch);
    }
    state.counters["levels"] = static_cast<double>(made);
}
BENCHMARK(BM_GenerateEndlessBatch)->Unit(benchmark::kMicrosecond);

void BM_GeneratedLevelLoadToFirstFrame(benchmark::State& state) {
    BenchGame game(LevelIndex);
    if (!game.Start()) {
        state.SkipWithError("the generated level's stage did not open");
        return;
    }
    auto& levels = Engine::DiContainer::Application().Resolve<Core::Levels::GameLevelsManager>();
    const int before = Engine::Time::FrameCount();
    for (auto _ : state) {
        levels.ReloadThisLevel();
        game.runtime->RunFrames(1);
        if (!game.runtime->RunUntil([] { return BenchGame::Settled("EquipmentStageScene"); }, 600)) {
            state.SkipWithError("the generated level did not load again");
            return;
        }
    }
    state.counters["frames_per_load"] =
        static_cast<double>(Engine::Time::FrameCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GeneratedLevelLoadToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GeneratedLevelStageFrame(benchmark::State& state) {
    BenchGame game(LevelIndex);
    if (!game.Start()) {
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
