#pragma once

#include "engine/core/Debug.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "support/GameStatics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Orvelle::Bench {

/// The game over a fresh data folder of its own (with a save at `levelIndex` when one is given) and
/// a runtime, the SDK stand-in ready at once. Start() starts it and waits for the equipping stage;
/// whatever needs the runtime before the game (a backend) goes between the two. The folder and the
/// process-wide state are put back when it goes.
class BenchGame {
public:
    explicit BenchGame(std::optional<int> levelIndex = std::nullopt) {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-bench-XXXXXX").string();
        _root = mkdtemp(pattern.data());
        ResetGameStatics(_root);
        if (levelIndex) {
            std::filesystem::create_directories(_root / "FileData");
            std::ofstream(_root / "FileData" / "Player.json") << R"({"LevelIndex": )" << *levelIndex << "}";
        }
        Engine::SdkStandInConfig sdk;
        sdk.InitializeAfterFrames = 0;
        Engine::PublisherSdk::UseStandInConfig(sdk);
        runtime = std::make_unique<Engine::Runtime>();
    }
    ~BenchGame() {
        _game.reset();
        runtime.reset();
        Engine::BackgroundFileWriter::WaitUntilIdle();
        ResetGameStatics(_root);
        Engine::Debug::SetLogEnabled(true);
        std::filesystem::remove_all(_root);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    /// Starts the game; true once its equipping stage stands, settled. `started` runs right after
    /// the start, before the first frame (to load what drawing needs).
    bool Start(const std::function<void(const ::Core::Bootstrap::GameApplication&)>& started = {}) {
        _game = std::make_unique<::Core::Bootstrap::GameApplication>(ConfigFolder);
        _game->Start(*runtime);
        if (started) {
            started(*_game);
        }
        runtime->RunUntil([] { return Settled("EquipmentStageScene"); }, 600);
        return Settled("EquipmentStageScene");
    }

    /// True once `scene` is the active gameplay scene and no switch is under way.
    [[nodiscard]] static bool Settled(const char* scene) {
        return ::Core::Scenes::SceneLoader::NameActiveScene() == scene &&
               !Engine::DiContainer::Application().Resolve<::Core::Scenes::ScenesSwitcher>().IsSwitching();
    }

    std::unique_ptr<Engine::Runtime> runtime;

private:
    std::filesystem::path _root;
    std::unique_ptr<::Core::Bootstrap::GameApplication> _game;
};

} // namespace Orvelle::Bench
