// Target: one headless frame of a rival level's equipping stage, with the rivals deciding (coins,
// boosters, pedestals) and the boosters spawning, takes at most 300 µs.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/shell/scenes/SceneLoader.h"
#include "support/BenchGame.h"

#include <benchmark/benchmark.h>

namespace {

// Level 2, the first rival level: the stage started by the stick, then the hero stands while the
// main rival and the extra one equip.
void BM_RivalStageFrame_RivalsDeciding(benchmark::State& state) {
    Orvelle::Bench::BenchGame game(1);
    if (!game.Start()) {
        state.SkipWithError("the equipping scene did not open");
        return;
    }
    game.runtime->RunFrames(30);
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    game.runtime->RunFrames(2);
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    for (auto _ : state) {
        game.runtime->RunFrames(1);
    }
    state.counters["frames"] = Engine::Time::FrameCount();
    state.counters["stage"] = Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" ? 1 : 0;
}
// 2000 frames fit in level 2's 40-second stage.
BENCHMARK(BM_RivalStageFrame_RivalsDeciding)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
