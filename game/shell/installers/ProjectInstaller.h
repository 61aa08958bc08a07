#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace Engine {
class Assets;
class DiContainer;
} // namespace Engine
namespace Core::Meta {
struct PlayerMetaStats;
}
namespace Core::Configs {
struct ProjectConfig;
}

namespace Core::Installers {

/// Fills the application container, in a fixed order, from the project's configuration asset.
/// Objects that live as long as the application (the scene switcher, the routine runner) are
/// made under this component's object, which survives scene loads.
class ProjectInstaller : public Engine::Component {
public:
    /// Binds everything; throws Engine::AssetError or std::invalid_argument for unusable data.
    void InstallBindings(Engine::DiContainer& container, const Engine::Assets& assets);

    /// The first meta stats, built from the configuration.
    [[nodiscard]] static Meta::PlayerMetaStats
    CreatePlayerMetaStatsFromConfig(const Configs::ProjectConfig& config);

    /// The object templates this installer copies.
    [[nodiscard]] static Engine::ObjectTemplate ScenesSwitcherTemplate();
    [[nodiscard]] static Engine::ObjectTemplate RoutineRunnerTemplate();
    [[nodiscard]] static Engine::ObjectTemplate TutorialServiceTemplate();
};

/// Binds the game's panel manager.
class GameUIInstaller {
public:
    static void InstallBindings(Engine::DiContainer& container);
};

} // namespace Core::Installers
