#pragma once

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/bootstrap/GameBootstrap.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/sound/SoundManager.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace Orvelle::Testing {

/// The authored configuration folder of the source tree.
inline std::filesystem::path AuthoredConfig() {
    return std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets" / "config";
}

/// Puts every process-wide store the game touches back to a fresh state over `dataFolder`.
inline void ResetGameStatics(const std::filesystem::path& dataFolder) {
    Engine::DiContainer::ResetApplication();
    Engine::Application::Reset();
    Engine::Application::SetPersistentDataPath(dataFolder);
    Orvelle::Core::Ui::Data::ResetFileDataPath();
    Engine::Prefs::Reset();
    Engine::PublisherSdk::Reset();
    Engine::Haptics::Reset();
    Engine::RenderSettings::Reset();
    Orvelle::Core::Ui::CoreUiEvents::Reset();
    ::Core::Scenes::SceneLoader::Reset();
    Tools::Singleton<Sound::SoundManager>::ResetInstance();
    Tools::Singleton<>::ResetQuitting();
    Engine::Debug::SetLogEnabled(true);
}

/// The whole game on a fresh headless runtime over a data folder of its own, which survives
/// Restart so that a second start reads what the first wrote.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataFolder = folder.Path() / "data";
        std::filesystem::create_directories(dataFolder);
        Fresh();
    }
    void TearDown() override {
        runtime.reset();
        ResetGameStatics(dataFolder);
    }

    /// A fresh runtime and statics, the data folder kept.
    void Fresh() {
        runtime.reset();
        ResetGameStatics(dataFolder);
        Engine::SdkStandInConfig sdk;
        sdk.InitializeAfterFrames = sdkFrames;
        sdk.RemoteConfig = remoteConfig;
        Engine::PublisherSdk::UseStandInConfig(sdk);
        runtime = std::make_unique<Engine::Runtime>();
    }
    /// Starts the game on the current runtime.
    void Start() {
        game = std::make_unique<::Core::Bootstrap::GameApplication>(configFolder);
        game->Start(*runtime);
    }
    /// Ends the run as the app does: the quit notice, then the runtime goes.
    void Quit() {
        runtime->NotifyQuit();
        runtime.reset();
    }
    /// Quits and starts again over the same data.
    void Restart() {
        Quit();
        Fresh();
        Start();
    }
    /// Ticks until start-up has finished and the equipping scene has faded in.
    bool RunStartUp(int maxFrames = 600) {
        return runtime->RunUntil(
            [this] {
                auto* bootstrap = Bootstrap();
                return bootstrap != nullptr && bootstrap->IsFinished() &&
                       ::Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                       !Resolve<::Core::Scenes::ScenesSwitcher>().IsSwitching();
            },
            maxFrames);
    }

    [[nodiscard]] ::Core::Bootstrap::GameBootstrap* Bootstrap() const {
        for (Engine::GameObject* root : Engine::SceneManager::Get().PersistentScene().GetRootGameObjects()) {
            if (auto* bootstrap = root->GetComponent<::Core::Bootstrap::GameBootstrap>()) {
                return bootstrap;
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T& Resolve() const {
        return Engine::DiContainer::Application().Resolve<T>();
    }
    [[nodiscard]] std::filesystem::path FileData(const std::string& key) const {
        return dataFolder / "FileData" / (key + ".json");
    }

    TempFolder folder;
    std::filesystem::path dataFolder;
    std::filesystem::path configFolder = AuthoredConfig();
    int sdkFrames = 0;
    Engine::Json::Value remoteConfig = Engine::Json::Value::object();
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<::Core::Bootstrap::GameApplication> game;
    Engine::LogCapture log;
};

} // namespace Orvelle::Testing
