#pragma once

#include "engine/core/Ref.h"
#include "game/shell/bootstrap/SceneBootstrap.h"

#include <memory>

namespace Engine {
class Scene;
}
namespace Tools {
class Timer;
}
namespace Core::Pause {
class IPauseService;
}

namespace Core::Bootstrap {

/// The root of "EquipmentStageScene": it sets up the stage timers of the current level.
class EquipmentStageSceneBootstrapper : public SceneBootstrap {
public:
    /// The base's work, then the stage timer's length (the level's fixed seconds, or the player's
    /// timer stat) and a new additional timer, registered with the pause service last.
    void Init() override;
    void Dispose() override;

    [[nodiscard]] Tools::Timer* StageTimer() const { return _timer.get(); }
    [[nodiscard]] Tools::Timer* AdditionalTimer() const { return _additionalTimer.get(); }

    /// Builds the scene: this root with the scene's context and installer.
    static void BuildScene(Engine::Scene& scene);

protected:
    void Construct(Engine::DiContainer& container) override;

private:
    void CreateTimer();

    std::shared_ptr<Tools::Timer> _timer;
    std::shared_ptr<Pause::IPauseService> _pauseService;
    std::unique_ptr<Tools::Timer> _additionalTimer;
};

} // namespace Core::Bootstrap
