#include "game/shell/bootstrap/FightSceneBootstrappers.h"

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "game/shell/settings/IFogService.h"
#include "game/shell/settings/VisualSettingService.h"

namespace Core::Bootstrap {

void FightSceneBootstrap::Construct(Engine::DiContainer& container) {
    SceneBootstrap::Construct(container);
    _fogService = &container.Resolve<Visual::IFogService>();
}

void FightSceneBootstrap::Init() {
    SceneBootstrap::Init();
    // The fight's fog belongs to its scene: making it the active scene lets the fog apply.
    Engine::SceneManager::Get().SetActiveScene(GetGameObject()->GetScene());
}

void FightSceneBootstrap::Start() {
    WaitForActiveScene().Forget();
}

Engine::Task<void> FightSceneBootstrap::WaitForActiveScene() {
    Engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    while (true) {
        Engine::Scene* active = Engine::SceneManager::Get().GetActiveScene();
        Engine::Scene* own = GetGameObject()->GetScene();
        if (active != nullptr && own != nullptr && active->Name() == own->Name()) {
            InitFog();
            co_return;
        }
        co_await Engine::Async::EndOfFrame(destroyed);
    }
}

void BossFightSceneBootstrapper::InitFog() {
    if (const Configs::Visual::VisualSetting* setting = _visualSettingService->VisualSetting.Value()) {
        _fogService->SetLightningSettings(setting->FogSettingsBoss ? &setting->FogSettingsBoss.Get()
                                                                   : nullptr);
    }
}

void AIBossPlayerFightSceneBootstrapper::InitFog() {
    if (const Configs::Visual::VisualSetting* setting = _visualSettingService->VisualSetting.Value()) {
        _fogService->SetLightningSettings(setting->FogSettingsAIBoss ? &setting->FogSettingsAIBoss.Get()
                                                                     : nullptr);
    }
}

namespace {
template <class T>
void BuildFightScene(const char* name) {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    root->AddComponent<Engine::SceneContext>();
    root->AddComponent<T>();
}
} // namespace

void BossFightSceneBootstrapper::BuildScene(Engine::Scene&) {
    BuildFightScene<BossFightSceneBootstrapper>("BossFightScene");
}

void AIBossPlayerFightSceneBootstrapper::BuildScene(Engine::Scene&) {
    BuildFightScene<AIBossPlayerFightSceneBootstrapper>("AIFightScene");
}

void ArenaFightSceneBootstrapper::BuildScene(Engine::Scene&) {
    BuildFightScene<ArenaFightSceneBootstrapper>("ArenaFightScene");
}

} // namespace Core::Bootstrap
