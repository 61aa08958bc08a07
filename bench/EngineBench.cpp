/*
 * Times Tick on a runtime to which the benchmark adds nothing.
 */
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

static void BM_EmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state) {
        runtime.Tick();
    }
}
BENCHMARK(BM_EmptyFrame);
