// Target: resuming 10,000 waiting tasks in one frame takes at most 2 ms.
#include "engine/async/Async.h"
#include "engine/async/Task.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Measures a frame in which 10,000 endless coroutines each wake once and wait again. They share
// one counter, which proves before and after the timed loop that no task was missed.
constexpr int TaskCount = 10000;

Engine::Task<void> EveryFrame(long& resumes) {
    for (;;) {
        co_await Engine::Async::NextFrame();
        ++resumes;
    }
}

void BM_Resume10000WaitingTasks(benchmark::State& state) {
    Engine::Runtime runtime;
    long resumes = 0;
    for (int i = 0; i < TaskCount; ++i) {
        // The task holds a reference to the counter, so resumes has to outlive every tick.
        EveryFrame(resumes).Forget();
    }
    runtime.Tick();
    if (resumes != TaskCount) {
        state.SkipWithError("not every task resumed in the frame");
        return;
    }
    for (auto _ : state) {
        runtime.Tick();
    }
    // The extra one is the untimed tick above: 100 iterations must give 10,000 * 101 = 1,010,000
    // resumes.
    if (resumes != TaskCount * (static_cast<long>(state.iterations()) + 1)) {
        state.SkipWithError("a frame missed some tasks");
    }
    state.counters["tasks"] = TaskCount;
}
BENCHMARK(BM_Resume10000WaitingTasks)->Unit(benchmark::kMicrosecond);

} // namespace
