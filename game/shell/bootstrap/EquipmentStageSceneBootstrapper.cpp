#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/shell/installers/EquipmentStageSceneInstaller.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/pause/IPauseService.h"
#include "game/shell/tools/Timer.h"

namespace Core::Bootstrap {

void EquipmentStageSceneBootstrapper::Construct(Engine::DiContainer& container) {
    SceneBootstrap::Construct(container);
    _timer = container.ResolveShared<Tools::Timer>();
    _pauseService = container.ResolveShared<Pause::IPauseService>();
}

void EquipmentStageSceneBootstrapper::Init() {
    SceneBootstrap::Init();
    CreateTimer();
}

void EquipmentStageSceneBootstrapper::CreateTimer() {
    Levels::GameModeBuilderBase& level = _gameLevelsManager->CurrentLevel();
    const float seconds = level.IsPersistentTimer() ? static_cast<float>(level.PersistentTimerSeconds())
                                                    : _playerMetaService->Stats().TimerSeconds->RawValue();
    _additionalTimer =
        std::make_unique<Tools::Timer>(*_routineRunner, _playerMetaService->AdditionalAdsTimeSeconds());
    _timer->UpdateMaxTime(seconds);
    _pauseService->Register(*_additionalTimer);
}

void EquipmentStageSceneBootstrapper::Dispose() {
    if (_additionalTimer) {
        _additionalTimer->Dispose();
        if (_pauseService) {
            _pauseService->Unregister(*_additionalTimer);
        }
        _additionalTimer.reset();
    }
}

void EquipmentStageSceneBootstrapper::BuildScene(Engine::Scene&) {
    Engine::GameObject* root = Engine::GameObject::Create("EquipmentStageScene");
    auto* context = root->AddComponent<Engine::SceneContext>();
    auto* installer = root->AddComponent<Installers::EquipmentStageSceneInstaller>();
    context->AddInstaller(
        [installer](Engine::DiContainer& container) { installer->InstallBindings(container); });
    root->AddComponent<EquipmentStageSceneBootstrapper>();
}

} // namespace Core::Bootstrap
