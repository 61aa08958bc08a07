#pragma once

#include "engine/core/Application.h"
#include "engine/di/DiContainer.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/sound/SoundManager.h"

#include <filesystem>

namespace Orvelle::Bench {

/// The authored configuration folder of the source tree.
inline const std::filesystem::path ConfigFolder =
    std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets" / "config";

/// Puts every process-wide store the game touches back to a fresh state over the data folder `data`,
/// so each benchmark run starts the game as a first installation.
inline void ResetGameStatics(const std::filesystem::path& data) {
    Engine::DiContainer::ResetApplication();
    Engine::Application::Reset();
    Engine::Application::SetPersistentDataPath(data);
    Orvelle::Core::Ui::Data::ResetFileDataPath();
    Engine::Prefs::Reset();
    Engine::PublisherSdk::Reset();
    Orvelle::Core::Ui::CoreUiEvents::Reset();
    ::Core::Scenes::SceneLoader::Reset();
    Tools::Singleton<Sound::SoundManager>::ResetInstance();
    Tools::Singleton<>::ResetQuitting();
}

} // namespace Orvelle::Bench
