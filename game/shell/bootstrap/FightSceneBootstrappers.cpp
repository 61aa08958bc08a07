/*
 * Builds the fight scenes and runs them from setup to outcome. The static BuildScene functions
 * create camera, context, installer and root; the root's Construct, Init and Dispose then carry
 * the fight. In the turn-based fights control passes from Init through the HUD's loaded callback
 * to StartBattle, so no battle exists until the panel is up. The arena makes no Battle: its
 * outcome comes from two event subscriptions that meet in _shownPanel, where the first to write
 * decides. Fighters are read from their Ref again after the HUD wait and checked for null, and
 * Dispose cuts callbacks before it ends the objects behind them.
 */
#include "game/shell/bootstrap/FightSceneBootstrappers.h"

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/gameplay/battle/BattleFinishHandlerFactory.h"
#include "game/gameplay/camera/PlayerCamera.h"
#include "game/gameplay/entities/ShareDataProviders.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/BonusBoss.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/input/IPlayerMovementInput.h"
#include "game/gameplay/money/MoneyByDamageEjector.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/RoutineRunner.h"
#include "game/shell/configs/CurrencyReward.h"
#include "game/shell/installers/FightSceneInstallers.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/ModeBuilders.h"
#include "game/shell/settings/IFogService.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/panels/FightUIPanelFactory.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

#include <string>
#include <vector>

namespace Core::Bootstrap {

// The enemy comes from the subclass through ResolveEnemy and may be null, as may the tutorial
// service; later steps check both. The temporary wallet is made here, empty, because the panel
// factory in Init already takes a reference to it.
void FightSceneBootstrap::Construct(Engine::DiContainer& container) {
    SceneBootstrap::Construct(container);
    _fogService = &container.Resolve<Visual::IFogService>();
    _player = Engine::Ref<Entities::Player::BossFightingPlayer>(
        &container.Resolve<Entities::Player::BossFightingPlayer>());
    _tutorialService = container.TryResolve<Tutorial::TutorialService>();
    _entity = Engine::Ref<Entities::Entity>(ResolveEnemy(container));
    _tempWallet = std::make_unique<Meta::Wallet>(0, 0);
}

void FightSceneBootstrap::Init() {
    SceneBootstrap::Init();
    // The fight's fog belongs to its scene: making it the active scene lets the fog apply.
    Engine::SceneManager::Get().SetActiveScene(GetGameObject()->GetScene());
    _gameLevelsManager->CurrentLevel().CreateFightPlatform(_fightPlatformViewPort.Get());
    Entities::Entity* enemy = _entity.Get();
    Entities::Player::BossFightingPlayer* player = _player.Get();
    // Without both fighters the scene keeps its platform but gets no HUD and no battle. The
    // factory, battle and handler pointers then stay null, which Dispose tolerates.
    if (enemy == nullptr || player == nullptr) {
        return;
    }
    _panelFactory = std::make_unique<UI::Panels::FightUIPanelFactory>(
        player->Stats(), enemy->Stats(), *_gameLevelsManager, *_gameUIManager, *_playerWallet, *_tempWallet,
        *_playerMetaService);
    // The runner must exist before Show, because the callback leads to StartBattle, which
    // dereferences _battleRoutines.
    _battleRoutines = GetGameObject()->AddComponent<RoutineRunner>();
    // A scene disposed before its HUD loaded drops the factory and so its subscription.
    _panelFactory->Show([this] {
        _hudLoaded = true;
        StartBattle();
    });
}

// Reached from the HUD's loaded callback. The fighters are read again since they may have gone
// while the panel loaded, and an existing _battle makes a repeated call do nothing, so a fight is
// never started twice.
void FightSceneBootstrap::StartBattle() {
    Entities::Entity* enemy = _entity.Get();
    Entities::Player::BossFightingPlayer* player = _player.Get();
    if (enemy == nullptr || player == nullptr || _battle) {
        return;
    }
    Engine::DiContainer& application = Engine::DiContainer::Application();
    // Gauge and tap area are looked up in the application container, not the scene's own, and only
    // now, since the HUD has to be loaded to have published them. Either may be null and is handed
    // on as a pointer.
    auto* scale =
        application.TryResolve<ImpactScaleData::ImpactScale>(UI::Panels::FightUIPanelBase::ImpactScaleKey);
    auto* click =
        application.TryResolve<UI::Input::InstantClickNotifier>(UI::Panels::FightUIPanelBase::ClickAreaKey);
    _battle =
        std::make_unique<Battles::Battle>(*player, *enemy, scale, click, *_battleRoutines, *_gameUIManager);
    // Only a bonus boss can have an ejector. It receives the temporary wallet before StartBattle,
    // so its money has a destination from the first blow and stays apart from _playerWallet.
    if (auto* bonusBoss = dynamic_cast<Entities::Enemies::BonusBoss*>(enemy)) {
        if (Environment::MoneyByDamageEjector* ejector = bonusBoss->MoneyByDamageEjector()) {
            ejector->Init(*_tempWallet);
        }
    }
    _battle->StartBattle();
    // The factory picks the handler from the battle, level, reward and enemy. The result is kept
    // as a member so that Dispose can end it together with the battle.
    _finishHandler =
        Battles::BattleFinishHandlerFactory(*_battle, *_gameLevelsManager, *_playerWallet, *_gameUIManager,
                                            _gameLevelsManager->CurrentLevel().CurrencyReward(), *enemy)
            .Create();
    // The service gets a bare pointer while this object keeps ownership, so Dispose has to take it
    // back with SetBattle(nullptr).
    if (_tutorialService != nullptr) {
        _tutorialService->SetBattle(_battle.get());
    }
}

// The order matters: dropping the factory first stops a late HUD callback from starting a battle
// during teardown, then the handler ends before the battle it was built on. Both objects stay
// allocated until the members are destroyed, where the declaration order again releases the
// handler first.
void FightSceneBootstrap::Dispose() {
    _panelFactory.reset();
    if (_finishHandler) {
        _finishHandler->Dispose();
    }
    if (_battle) {
        if (_tutorialService != nullptr) {
            _tutorialService->SetBattle(nullptr);
        }
        _battle->Dispose();
    }
}

void FightSceneBootstrap::Start() {
    WaitForActiveScene().Forget();
}

// Checks before it waits, so when Init has already made this scene active the fog is applied
// without losing a frame. The co_return right after InitFog keeps it to a single application.
Engine::Task<void> FightSceneBootstrap::WaitForActiveScene() {
    // Start forgets the task, so this token is what ties the waiting loop to the object's life.
    Engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    while (true) {
        Engine::Scene* active = Engine::SceneManager::Get().GetActiveScene();
        Engine::Scene* own = GetGameObject()->GetScene();
        // Scenes are matched by name, not by pointer; another active scene with the same name
        // would also end the wait.
        if (active != nullptr && own != nullptr && active->Name() == own->Name()) {
            InitFog();
            co_return;
        }
        co_await Engine::Async::EndOfFrame(destroyed);
    }
}

// Returns null when the scene container has no Boss bound; Init then stops before the HUD.
Entities::Entity* BossFightSceneBootstrapper::ResolveEnemy(Engine::DiContainer& container) {
    return container.TryResolve<Entities::Enemies::Boss>();
}

Entities::Entity* AIBossPlayerFightSceneBootstrapper::ResolveEnemy(Engine::DiContainer& container) {
    return container.TryResolve<Entities::Enemies::FightingAIBossPlayer>();
}

// There are two separate empty cases: with no current visual setting the fog service is not
// touched, while a setting without boss fog passes nullptr to it.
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

// The container pointer is kept because the spawner needs it later, in Init. The hero is resolved
// by the base type Player and narrowed to ArenaFightingPlayer there.
void ArenaFightSceneBootstrapper::Construct(Engine::DiContainer& container) {
    SceneBootstrap::Construct(container);
    _player = Engine::Ref<Entities::Player::Player>(&container.Resolve<Entities::Player::Player>());
    _playerShareDataProvider = container.ResolveShared<Entities::PlayerShareDataProvider>();
    _playerMovementInput = &container.Resolve<Input::IPlayerMovementInput>();
    _container = &container;
}

void ArenaFightSceneBootstrapper::SetCamera(CameraRig::PlayerCamera* camera) {
    _camera = Engine::Ref<CameraRig::PlayerCamera>(camera);
}

// The spawner runs before the panel is shown, because the HUD's data carries the number of
// monsters it defined. A level or hero of the wrong kind throws before anything is spawned.
void ArenaFightSceneBootstrapper::Init() {
    SceneBootstrap::Init();
    auto* arena = dynamic_cast<Levels::ArenaModeBuilder*>(&_gameLevelsManager->CurrentLevel());
    if (arena == nullptr) {
        throw std::logic_error("\"ArenaFightScene\" needs an arena level");
    }
    auto* player = dynamic_cast<Entities::Player::ArenaFightingPlayer*>(_player.Get());
    if (player == nullptr) {
        throw std::logic_error("The arena's hero is no ArenaFightingPlayer");
    }
    player->Init(*Installers::PlayerRecord(Engine::DiContainer::Application()),
                 *_playerMetaService->Stats().MovementSpeed);
    _playerMovementInput->SetCanControl(true);
    _arenaRoutines = GetGameObject()->AddComponent<RoutineRunner>();
    int monsters = 0;
    // With no spawner set, the count stays 0 and no win subscription is made, which leaves the
    // hero's death as the only subscribed outcome.
    if (Spawners::ArenaMonstersSpawner* spawner = _spawner.Get();
        spawner != nullptr && _container != nullptr) {
        _spawnerHandler = spawner->Init(arena->ArenaMonstersSpawnerData, *_arenaRoutines, *_container);
        monsters = static_cast<int>(_spawnerHandler->DefinedMonsters().size());
        _allMonstersKilled = _spawnerHandler->AllMonstersKilled().Subscribe([this] { PlayerWinHandle(); });
    }
    // Subscribed before ShowUiPanel so that the load event cannot be missed. The event reports
    // scenes by name, hence the filter, and the subscription drops itself after the first match.
    _sceneLoaded = _gameUIManager->OnSceneLoaded.Subscribe([this](const std::string& name) {
        if (name != UI::Panels::GameScenes::ArenaFightUI) {
            return;
        }
        _sceneLoaded.Reset();
        _hudLoaded = true;
        Entities::Player::Player* hero = _player.Get();
        if (hero == nullptr) {
            return;
        }
        if (auto* camera = _camera.Get()) {
            camera->Init(*hero);
        }
        _playerDied = hero->Died().Subscribe([this](Entities::Entity&) { PlayerLoseHandle(); });
    });
    _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::ArenaFightUI, true,
                                std::make_shared<UI::Panels::ArenaFightUIData>(monsters, player->Stats()));
}

// A non-empty _shownPanel means the outcome is settled, so a second death event or a loss after a
// win is ignored.
void ArenaFightSceneBootstrapper::PlayerLoseHandle() {
    if (!_shownPanel.empty()) {
        return;
    }
    _shownPanel = UI::Panels::GameScenes::AfterLevelRewardLose;
    _shownRecord = std::make_shared<UI::Panels::AfterLevelRewardData>(
        _playerWallet.get(), 0.0f, 1.0f,
        _gameLevelsManager->CurrentLevel().CurrencyReward().MoneyRewardForLose, -1, std::string{},
        std::string{});
    _gameUIManager->ShowUiPanel(_shownPanel, true, _shownRecord);
}

// A dead hero cannot win. If the hero and the last monster fall together and the win event arrives
// first, IsDead is already true, this returns with _shownPanel still empty, and PlayerLoseHandle
// can then open the loss panel.
void ArenaFightSceneBootstrapper::PlayerWinHandle() {
    Entities::Player::Player* hero = _player.Get();
    if (!_shownPanel.empty() || hero == nullptr || hero->IsDead()) {
        return;
    }
    _shownPanel = UI::Panels::GameScenes::AfterLevelReward;
    _shownRecord = std::make_shared<UI::Panels::AfterLevelRewardData>(
        _playerWallet.get(), 0.0f, 1.0f,
        _gameLevelsManager->CurrentLevel().CurrencyReward().MoneyRewardForWin, -1, std::string{},
        std::string{});
    _gameUIManager->ShowUiPanel(_shownPanel, true, _shownRecord);
}

// Subscriptions go first, so that ending the spawner's work cannot open a reward panel in a scene
// that is closing.
void ArenaFightSceneBootstrapper::Dispose() {
    _sceneLoaded.Reset();
    _playerDied.Reset();
    _allMonstersKilled.Reset();
    if (_spawnerHandler) {
        _spawnerHandler->Dispose();
    }
    if (Spawners::ArenaMonstersSpawner* spawner = _spawner.Get()) {
        spawner->Stop();
    }
}

namespace {

// The installer sits on the same object as the context, so the raw pointer in the lambda refers to
// a component that shares the context's owner. The root is returned so that callers can hand it
// scene objects.
template <class TBootstrap, class TInstaller>
TBootstrap* BuildFightScene(const char* name) {
    Engine::GameObject* contextObject = Engine::GameObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<Engine::SceneContext>();
    auto* installer = contextObject->AddComponent<TInstaller>();
    context->AddInstaller(
        [installer](Engine::DiContainer& container) { installer->InstallBindings(container); });
    Engine::GameObject* root = Engine::GameObject::Create(name);
    return root->AddComponent<TBootstrap>();
}

Engine::GameObject* FightCamera() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 7, -13});
    cameraObject->GetTransform()->SetEulerAngles({25, 0, 0});
    cameraObject->AddComponent<Engine::Camera>()->SetFieldOfView(50.0f);
    return cameraObject;
}

// The view port is set after the root component has been added, so Init must run only once this
// function has returned; it reads the view port to build the platform.
template <class TBootstrap, class TInstaller>
void BuildTurnBasedScene(const char* name) {
    FightCamera();
    auto* bootstrap = BuildFightScene<TBootstrap, TInstaller>(name);
    Engine::GameObject* viewPort = Engine::GameObject::Create("FightPlatformViewPort");
    bootstrap->SetFightPlatformViewPort(viewPort->GetTransform());
}

} // namespace

void BossFightSceneBootstrapper::BuildScene(Engine::Scene&) {
    BuildTurnBasedScene<BossFightSceneBootstrapper, Installers::BossFightSceneInstaller>("BossFightScene");
}

void AIBossPlayerFightSceneBootstrapper::BuildScene(Engine::Scene&) {
    BuildTurnBasedScene<AIBossPlayerFightSceneBootstrapper, Installers::AnotherPlayerFightSceneInstaller>(
        "AIFightScene");
}

// Reuses the fight camera with a steeper 45 degree pitch and adds PlayerCamera, which starts on
// the hero once the HUD has loaded. Camera and spawner must both be set before Init, which reads
// the spawner at once.
void ArenaFightSceneBootstrapper::BuildScene(Engine::Scene&) {
    Engine::GameObject* cameraObject = FightCamera();
    cameraObject->GetTransform()->SetEulerAngles({45, 0, 0});
    auto* camera = cameraObject->AddComponent<CameraRig::PlayerCamera>();
    auto* bootstrap =
        BuildFightScene<ArenaFightSceneBootstrapper, Installers::ArenaFightSceneInstaller>("ArenaFightScene");
    bootstrap->SetCamera(camera);
    Engine::GameObject* ground =
        Engine::PrimitiveMesh::CreateObject(Engine::PrimitiveType::Plane, "ArenaGround");
    ground->GetTransform()->SetLocalScale({3, 1, 3});
    // The monsters come in from four gates around the hero.
    Engine::GameObject* spawnerObject = Engine::GameObject::Create("ArenaMonstersSpawner");
    auto* spawner = spawnerObject->AddComponent<Spawners::ArenaMonstersSpawner>();
    std::vector<Engine::Transform*> points;
    // The gates stand at x -7 or 7 and z 7 or -5, a 14 by 12 rectangle centred on z 1, not on the
    // origin.
    const Engine::Vector3 gates[] = {{-7, 0, 7}, {7, 0, 7}, {-7, 0, -5}, {7, 0, -5}};
    for (const Engine::Vector3& gate : gates) {
        Engine::GameObject* point = Engine::GameObject::Create("SpawnPoint", spawnerObject->GetTransform());
        point->GetTransform()->SetPosition(gate);
        points.push_back(point->GetTransform());
    }
    spawner->SetSpawnPoints(points);
    bootstrap->SetSpawner(spawner);
}

} // namespace Core::Bootstrap
