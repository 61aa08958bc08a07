// Targets: one headless frame of the equipping stage on the largest authored platform, with every
// pedestal, coin and speed strip live and the hero running, takes at most 300 µs (a 60 Hz frame
// on a phone leaves 16.7 ms for everything, drawing included); the same frame drawn at 540x960 by
// the software renderer on one core, HUD and world-space counters included, runs at 60 frames a
// second or more.
#include "engine/backend/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiRenderer.h"
#include "game/shell/scenes/SceneLoader.h"
#include "support/BenchGame.h"
#include "support/OffscreenBackend.h"

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Level 1's platform (every biome's is the same size, with 8 pedestals, 12 money points and 2 strips):
// the stage started, the hero running in a wide circle. Drawn: each frame also goes through the
// window's frame loop into the offscreen software renderer.
void RunStage(benchmark::State& state, bool drawn) {
    Orvelle::Bench::BenchGame game;
    // Opened before the game starts, as the game's own run does, so the sprites are drawn.
    Engine::Screen::SetSize(540, 960);
    std::unique_ptr<Engine::SdlBackend> backend;
    if (drawn) {
        backend = Orvelle::Bench::OpenOffscreenBackend(state);
        if (!backend) {
            return;
        }
    }
    const bool started = game.Start([drawn](const Core::Bootstrap::GameApplication& app) {
        if (drawn) {
            Engine::SpriteLibrary::Load(app.Assets());
            Engine::TextureLibrary::Load(app.Assets());
        }
    });
    if (!started) {
        state.SkipWithError("the equipping scene did not open");
    } else {
        game.runtime->RunFrames(30);
        Engine::UiRenderer ui;
        std::unique_ptr<Engine::FrameLoop> loop;
        if (backend) {
            loop = std::make_unique<Engine::FrameLoop>(*game.runtime, *backend);
            loop->SetOverlayBuilder([&ui](Engine::DrawList2D& overlay) { ui.Draw(overlay); });
            loop->SetPictureBuilder(
                [&ui](std::vector<Engine::TexturePicture>& pictures) { ui.DrawWorldCanvases(pictures); });
        }
        float angle = 0.0f;
        for (auto _ : state) {
            angle += 0.02f;
            Engine::Input::Enqueue(Engine::JoystickAxis{{std::cos(angle), std::sin(angle)}});
            if (loop) {
                loop->Step(1.0 / 60.0);
            } else {
                game.runtime->RunFrames(1);
            }
        }
        if (backend) {
            Orvelle::Bench::CountFramesPerSecond(state);
            Orvelle::Bench::SaveShotIfAsked(*backend);
        }
        state.counters["frames"] = Engine::Time::FrameCount();
        state.counters["stage"] =
            Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" ? 1 : 0;
    }
    backend.reset();
    Engine::SpriteLibrary::Clear();
    Engine::SpriteRegistry::Clear();
    Engine::TextureLibrary::Clear();
}

void BM_EquippingStageFrame_HeroRunning(benchmark::State& state) {
    RunStage(state, false);
}
BENCHMARK(BM_EquippingStageFrame_HeroRunning)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_EquippingStageDrawnFrame_540x960(benchmark::State& state) {
    RunStage(state, true);
}
BENCHMARK(BM_EquippingStageDrawnFrame_540x960)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
