// Targets: one headless frame of the equipping stage on the largest authored platform, with every
// pedestal, coin and speed strip live and the hero running, takes at most 300 µs (a 60 Hz frame
// on a phone leaves 16.7 ms for everything, drawing included); the same frame drawn at 540x960 by
// the software renderer on one core, HUD and world-space counters included, runs at 60 frames a
// second or more.
#include "engine/backend/FrameLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiRenderer.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/sound/SoundManager.h"
#include "support/GameStatics.h"
#include "support/OffscreenBackend.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Level 1's platform (every biome's is the same size, with 8 pedestals, 12 money points and 2 strips):
// the stage started, the hero running in a wide circle. Drawn: each frame also goes through the
// window's frame loop into the offscreen software renderer.
void RunStage(benchmark::State& state, bool drawn) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    Orvelle::Bench::ResetGameStatics(root);
    Engine::SdkStandInConfig sdk;
    sdk.InitializeAfterFrames = 0;
    Engine::PublisherSdk::UseStandInConfig(sdk);
    {
        auto runtime = std::make_unique<Engine::Runtime>();
        // Opened before the game starts, as the game's own run does, so the sprites are drawn.
        Engine::Screen::SetSize(540, 960);
        std::unique_ptr<Engine::SdlBackend> backend;
        if (drawn) {
            backend = Orvelle::Bench::OpenOffscreenBackend(state);
        }
        Core::Bootstrap::GameApplication game(Orvelle::Bench::ConfigFolder);
        game.Start(*runtime);
        if (drawn) {
            Engine::SpriteLibrary::Load(game.Assets());
            Engine::TextureLibrary::Load(game.Assets());
        }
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
        Engine::UiRenderer ui;
        std::unique_ptr<Engine::FrameLoop> loop;
        if (backend) {
            loop = std::make_unique<Engine::FrameLoop>(*runtime, *backend);
            loop->SetOverlayBuilder([&ui](Engine::DrawList2D& overlay) { ui.Draw(overlay); });
            loop->SetPictureBuilder(
                [&ui](std::vector<Engine::TexturePicture>& pictures) { ui.DrawWorldCanvases(pictures); });
        }
        float angle = 0.0f;
        for (auto _ : state) {
            if (drawn && !backend) {
                break; // skipped: SDL did not start
            }
            angle += 0.02f;
            Engine::Input::Enqueue(Engine::JoystickAxis{{std::cos(angle), std::sin(angle)}});
            if (loop) {
                loop->Step(1.0 / 60.0);
            } else {
                runtime->RunFrames(1);
            }
        }
        if (backend) {
            Orvelle::Bench::CountFramesPerSecond(state);
            Orvelle::Bench::SaveShotIfAsked(*backend);
        }
        loop.reset();
        backend.reset();
        Engine::SpriteLibrary::Clear();
        Engine::SpriteRegistry::Clear();
        Engine::TextureLibrary::Clear();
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
void BM_EquippingStageFrame_HeroRunning(benchmark::State& state) {
    RunStage(state, false);
}
BENCHMARK(BM_EquippingStageFrame_HeroRunning)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_EquippingStageDrawnFrame_540x960(benchmark::State& state) {
    RunStage(state, true);
}
BENCHMARK(BM_EquippingStageDrawnFrame_540x960)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
