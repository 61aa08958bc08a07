#pragma once

#include "engine/async/Task.h"
#include "game/shell/bootstrap/SceneBootstrap.h"

namespace Engine {
class Scene;
}
namespace Core::Visual {
class IFogService;
}

namespace Core::Bootstrap {

/// The shared root of the two turn-based fight scenes. Its scene becomes the engine's active scene
/// when it is initialised; from its first frame it waits for that, then applies its fog once.
class FightSceneBootstrap : public SceneBootstrap {
public:
    void Init() override;
    /// Applies the fight's fog; each kind picks its own from the current visual setting.
    virtual void InitFog() = 0;

protected:
    void Construct(Engine::DiContainer& container) override;
    void Start() override;

    Visual::IFogService* _fogService = nullptr;

private:
    Engine::Task<void> WaitForActiveScene();
};

/// The root of "BossFightScene" (boss and bonus-boss levels).
class BossFightSceneBootstrapper final : public FightSceneBootstrap {
public:
    /// The current visual setting's FogSettingsBoss.
    void InitFog() override;
    static void BuildScene(Engine::Scene& scene);
};

/// The root of "AIFightScene".
class AIBossPlayerFightSceneBootstrapper final : public FightSceneBootstrap {
public:
    /// The current visual setting's FogSettingsAIBoss.
    void InitFog() override;
    static void BuildScene(Engine::Scene& scene);
};

/// The root of "ArenaFightScene".
class ArenaFightSceneBootstrapper final : public SceneBootstrap {
public:
    static void BuildScene(Engine::Scene& scene);
};

} // namespace Core::Bootstrap
