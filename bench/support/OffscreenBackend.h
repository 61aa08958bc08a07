#pragma once

#include "engine/backend/sdl/SdlBackend.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace Orvelle::Bench {

/// SDL's software renderer with no display and no sound, as the offscreen screenshots use it.
/// Marks the benchmark as failed and returns null when SDL cannot start.
inline std::unique_ptr<Engine::SdlBackend> OpenOffscreenBackend(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::SdlBackendOptions options;
    options.offscreen = true;
    options.audio = false;
    std::string error;
    auto backend = Engine::SdlBackend::Create(options, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
    }
    return backend;
}

/// Reports the loop's iterations as frames per second.
inline void CountFramesPerSecond(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// Saves the last frame when ORVELLE_BENCH_SHOT names a file, to check what was measured.
inline void SaveShotIfAsked(Engine::SdlBackend& backend) {
    if (const char* shot = std::getenv("ORVELLE_BENCH_SHOT")) {
        backend.SaveScreenshot(shot);
    }
}

} // namespace Orvelle::Bench
