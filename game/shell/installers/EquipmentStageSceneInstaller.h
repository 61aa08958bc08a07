#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace Tools {
class Timer;
}
namespace Core::Pause {
class IPauseService;
}

namespace Core::Installers {

/// Fills the container of "EquipmentStageScene": the stage timer, registered with the pause
/// service. When the scene goes, the timer is unregistered and disposed.
class EquipmentStageSceneInstaller : public Engine::Component {
public:
    void InstallBindings(Engine::DiContainer& container);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Pause::IPauseService> _pauseService;
    std::shared_ptr<Tools::Timer> _timer;
};

} // namespace Core::Installers
