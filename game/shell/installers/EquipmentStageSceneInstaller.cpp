#include "game/shell/installers/EquipmentStageSceneInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/shell/pause/IPauseService.h"
#include "game/shell/tools/Timer.h"

namespace Core::Installers {

void EquipmentStageSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    _pauseService = container.ResolveShared<Pause::IPauseService>();
    _timer = std::make_shared<Tools::Timer>(container.Resolve<Bootstrap::IRoutineRunner>(), 0.0f);
    container.Bind<Tools::Timer>().FromInstance(_timer);
    _pauseService->Register(*_timer);
}

void EquipmentStageSceneInstaller::OnDestroy() {
    if (_timer) {
        if (_pauseService) {
            _pauseService->Unregister(*_timer);
        }
        _timer->Dispose();
    }
}

} // namespace Core::Installers
