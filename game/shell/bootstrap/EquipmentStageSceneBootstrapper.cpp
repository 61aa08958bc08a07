/*
 * Brings up the equipping stage of a level and later hands over to the fight. Construct must run
 * before Init, which uses the services it resolves to set up the timers, level, observer, player
 * and panels. Init leaves the stage waiting: the upgrade menu gets StartEquippingStage as a
 * callback, and that launches the main timer, initialises the player and starts the level. The
 * observer is given both timers, the boss door's event and the callback that loads the fight.
 * Dispose lets go of the observer and the additional timer, and BuildScene creates the objects the
 * component runs with.
 */
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/services/PublisherSdk.h"
#include "game/gameplay/camera/PlayerCamera.h"
#include "game/gameplay/entities/ShareDataProviders.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/input/PlayerJoystickInput.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/platforms/EquippingPlatformWithBossDoor.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "game/gameplay/stage/EquipmentStageObserver.h"
#include "game/shell/Wallet.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/ads/NimbraGameConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/installers/EquipmentStageSceneInstaller.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/pause/IPauseService.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/shell/tools/Timer.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

namespace Core::Bootstrap {

namespace {

// A level without a fight configuration counts as not bonus, because dynamic_cast of a null
// pointer gives null.
bool IsBonus(const Levels::GameModeBuilderBase& level) {
    return dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(level.FightModeConfig()) != nullptr;
}

// Falls back to an empty context, so the panels can be filled for a level that has no fight
// configuration.
Configs::BossContext FightContextOf(const Levels::GameModeBuilderBase& level) {
    return level.FightModeConfig() != nullptr ? level.FightModeConfig()->FightModeContext()
                                              : Configs::BossContext{};
}

} // namespace

void EquipmentStageSceneBootstrapper::Construct(Engine::DiContainer& container) {
    SceneBootstrap::Construct(container);
    _player = Engine::Ref<Entities::Player::EquippingPlayer>(
        &container.Resolve<Entities::Player::EquippingPlayer>());
    _playerShareDataProvider = container.ResolveShared<Entities::PlayerShareDataProvider>();
    _collectableMoneyPool = Engine::Ref<Environment::CollectableMoneyPool>(
        &container.Resolve<Environment::CollectableMoneyPool>());
    _playerMovementInput = &container.Resolve<Input::IPlayerMovementInput>();
    _pauseService = container.ResolveShared<Pause::IPauseService>();
    // The tutorial is optional: TryResolve may leave this null, and InitTutorialService checks for
    // that.
    _tutorialService = container.TryResolve<Tutorial::TutorialService>();
    _timer = container.ResolveShared<Tools::Timer>();
}

void EquipmentStageSceneBootstrapper::Init() {
    SceneBootstrap::Init();
    // Comes before the observer and the panels, which are given references to the additional timer
    // made here.
    CreateTimer();
    if (auto* pool = _collectableMoneyPool.Get()) {
        pool->ReInit(_gameLevelsManager->CurrentLevel().MoneyTemplate());
    }
    // Runs before the level is asked for its platform; the boss door, the spawn area and the
    // tutorial's pedestals are all looked up on it afterwards.
    InitGameLevel();
    // Stays null when the platform has no boss door, and the observer is then built without that
    // event. Otherwise it points into the door, which owns the event.
    Engine::Event<>* bossDoorEntered = nullptr;
    if (auto* withDoor = dynamic_cast<Environment::EquippingPlatformWithBossDoor*>(
            _gameLevelsManager->CurrentLevel().EquippingPlatform());
        withDoor != nullptr && withDoor->BossDoor() != nullptr) {
        bossDoorEntered = &withDoor->BossDoor()->OnPlayerEnter;
    }
    Stage::EquipmentStageObserver::Backpack backpack;
    // The backpack is looked up on each call rather than captured, so a player or backpack that
    // has gone away counts as 0 money instead of leaving a dangling pointer.
    backpack.MoneyCount = [this] {
        Environment::ResourcesBackpack* carried = PlayerBackpack();
        return carried != nullptr ? carried->MoneyCount() : 0;
    };
    backpack.CounterEnabled = [this] {
        Entities::Player::EquippingPlayer* player = _player.Get();
        return player != nullptr && player->CounterBackpack() != nullptr &&
               player->CounterBackpack()->IsEnable();
    };
    // The observer keeps callbacks that capture this component and is handed the additional timer
    // by reference, so Dispose takes it down before that timer.
    _equipmentStageObserver = std::make_unique<Stage::EquipmentStageObserver>(
        *_timer, *_additionalTimer, bossDoorEntered, [this] { SwitchToFight(); }, *_gameUIManager,
        *_pauseService, std::move(backpack));
    InitPlayer();
    // Follows InitPlayer, so the camera is initialised with a player already moved to its spawn
    // point.
    if (auto* camera = _playerCamera.Get(); camera != nullptr && _player) {
        camera->Init(*_player.Get());
    }
    StartInitialisationUI();
    InitTutorialService();
    InitRateUs();
    InitBackgroundMusic();
}

void EquipmentStageSceneBootstrapper::InitBackgroundMusic() {
    // The sound manager may be absent, and the stage then goes on without music.
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->PlayBackgroundMusic(
            _gameLevelsManager->CurrentLevel().GameLevelContextConfig().TypeEnvironment);
    }
}

// Sets the length of the main timer, from the level when it fixes one and from the player's timer
// stat otherwise, and makes the additional timer from the ad bonus seconds. Neither is started
// here: StartEquippingStage launches the main one.
void EquipmentStageSceneBootstrapper::CreateTimer() {
    Levels::GameModeBuilderBase& level = _gameLevelsManager->CurrentLevel();
    const float seconds = level.IsPersistentTimer() ? static_cast<float>(level.PersistentTimerSeconds())
                                                    : _playerMetaService->Stats().TimerSeconds->RawValue();
    _additionalTimer =
        std::make_unique<Tools::Timer>(*_routineRunner, _playerMetaService->AdditionalAdsTimeSeconds());
    _timer->UpdateMaxTime(seconds);
    // The pause service gets a reference to a timer this component owns, so Dispose has to
    // unregister it before freeing it.
    _pauseService->Register(*_additionalTimer);
}

void EquipmentStageSceneBootstrapper::InitGameLevel() {
    _gameLevelsManager->EquippingStageInit(GetTransform());
}

void EquipmentStageSceneBootstrapper::InitPlayer() {
    Entities::Player::EquippingPlayer* player = _player.Get();
    Environment::EquippingPlatformBase* platform = _gameLevelsManager->CurrentLevel().EquippingPlatform();
    // Without a player, platform or spawn area nothing is placed, and the player keeps the
    // position it has.
    if (player == nullptr || platform == nullptr || platform->PlayerSpawnArea() == nullptr) {
        return;
    }
    player->GetTransform()->SetPosition(platform->PlayerSpawnArea()->GetRandomAreaPoint());
    if (Environment::CounterBackpack* counter = player->CounterBackpack()) {
        // The counter stays hidden while the upgrade menu waits, until StartEquippingStage shows
        // it.
        counter->ForceHide();
    }
}

void EquipmentStageSceneBootstrapper::StartInitialisationUI() {
    Levels::GameModeBuilderBase& level = _gameLevelsManager->CurrentLevel();
    const bool bonus = IsBonus(level);
    const Configs::BossContext context = FightContextOf(level);
    // The panel is first filled with the stats held by the meta service, as the player is not
    // initialised yet; StartEquippingStage fills it again from the player.
    _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::GameEquipment, true,
                                std::make_shared<UI::Panels::PrepareGameEquipmentData>(
                                    _tutorialService, *_playerMetaService, *_timer, *_additionalTimer,
                                    level.GetModeManualStats(), _playerMetaService->Stats().ManualStats,
                                    _playerMetaService->PlayerContext(), context, bonus));
    // This menu is the way into the stage: it receives the callback that starts it, along with the
    // movement input.
    _gameUIManager->ShowUiPanel(
        UI::Panels::GameScenes::UpgradeMenu, false,
        std::make_shared<UI::Panels::UpgradeMenuData>(
            *_playerWallet, [this] { StartEquippingStage(); }, *_playerMovementInput));
    // A bonus level gets its own notice and skips the boss one. The boss notice needs a boss
    // configuration and level number 2 or higher: index 0 is level 1 and shows none, index 1 is
    // level 2 and can show it.
    if (bonus) {
        _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::BonusLevelUI, false);
    } else if (_gameLevelsManager->CurrentLevelIndex() + 1 >= 2 &&
               dynamic_cast<const Configs::Modes::BossFightModeConfig*>(level.FightModeConfig()) != nullptr) {
        auto notice = std::make_shared<UI::Panels::BossLevelUIData>();
        notice->BossIcon = context.BossIconInLevelsProgress;
        _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::BossLevelUI, false, notice);
    }
}

void EquipmentStageSceneBootstrapper::InitTutorialService() {
    if (_tutorialService == nullptr || !_tutorialService->NeedShowEquipmentTutorial()) {
        return;
    }
    // Stays empty when the platform is not a DefaultEquippingPlatform; the tutorial still starts,
    // with no pedestals.
    std::vector<Environment::EquipmentItemPedestal*> pedestals;
    if (auto* platform = dynamic_cast<Environment::DefaultEquippingPlatform*>(
            _gameLevelsManager->CurrentLevel().EquippingPlatform())) {
        pedestals = platform->EquipmentItemPedestals();
    }
    _tutorialService->SetPlayer(_player.Get())
        .SetPlayerInput(_playerMovementInput)
        .SetPedestals(std::move(pedestals))
        .SetTimer(_timer)
        .SetGameLevelsManager(_gameLevelsManager.get());
    // Started last, once the player, input, pedestals, timer and levels manager have been set on
    // the service.
    _tutorialService->StartEquipmentTutorial();
}

void EquipmentStageSceneBootstrapper::InitRateUs() {
    const int levelNumber = _gameLevelsManager->CurrentLevelIndex() + 1;
    // The match is exact, so the panel is offered on one level only. With the default of 2 that is
    // index 1; index 2 is level 3 and no longer matches. The panel is also skipped once the
    // rate-popup flag is set.
    if (levelNumber == Ads::NimbraGameConfig::Current().LevelShowRateUs &&
        !Engine::PublisherSdk::IsRateAppPopupShown()) {
        _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::RateUs, false);
    }
}

void EquipmentStageSceneBootstrapper::StartEquippingStage() {
    // The menu's callback may arrive more than once. Without this guard a second call would report
    // the level start again and relaunch the timer.
    if (_started) {
        return;
    }
    _started = true;
    Levels::GameModeBuilderBase& level = _gameLevelsManager->CurrentLevel();
    // Takes the index as it is, since GameAnalytics adds the 1 itself; adding it here would report
    // every level one too high.
    Ads::GameAnalytics::AnalyticsStartLevel(_gameLevelsManager->CurrentLevelIndex());
    _timer->Launch();
    if (Entities::Player::EquippingPlayer* player = _player.Get()) {
        // Comes before the shared data and the panel refresh below, which both read from the
        // player.
        player->Init(_playerMetaService->Stats());
        // The hero's own initialisation may have started its backpack already.
        if (Environment::ResourcesBackpack* carried = PlayerBackpack();
            carried != nullptr && carried->IsLockCollecting()) {
            carried->Init(player, _playerMetaService->Stats().MoneyEarning);
        }
        // Hands the initialised player's shared data to the provider, through which other code can
        // reach it.
        _playerShareDataProvider->SetSharedDataFrom(player->GetSharedData());
        if (Environment::CounterBackpack* counter = player->CounterBackpack()) {
            counter->Show();
        }
        // Replaces the stats shown since Init with those of the player itself.
        _gameUIManager->ForceInitPanel(
            UI::Panels::GameScenes::GameEquipment,
            std::make_shared<UI::Panels::ForceGameEquipmentData>(level.GetModeManualStats(), player->Stats(),
                                                                 _playerMetaService->PlayerContext(),
                                                                 FightContextOf(level), false));
    }
    // Outside the player check, so the level's stage starts even when there is no player.
    _gameLevelsManager->EquippingStageStart();
}

// Searches the player's children on every call and keeps no pointer; callers must handle null,
// which means no player or no backpack on it.
Environment::ResourcesBackpack* EquipmentStageSceneBootstrapper::PlayerBackpack() const {
    Entities::Player::EquippingPlayer* player = _player.Get();
    return player != nullptr ? player->GetComponentInChildren<Environment::ResourcesBackpack>() : nullptr;
}

void EquipmentStageSceneBootstrapper::SwitchToFight() {
    _gameLevelsManager->LoadFight();
}

// Releases what Init created, users before the things they use: first the observer, then the
// additional timer. The null checks and resets make a second call, or one without Init, do
// nothing.
void EquipmentStageSceneBootstrapper::Dispose() {
    if (_equipmentStageObserver) {
        _equipmentStageObserver->Dispose();
        _equipmentStageObserver.reset();
    }
    if (_additionalTimer) {
        _additionalTimer->Dispose();
        if (_pauseService) {
            // Must precede the reset, or the pause service would be left with a reference to a
            // freed timer.
            _pauseService->Unregister(*_additionalTimer);
        }
        _additionalTimer.reset();
    }
}

// Creates the scene's objects in code: the context with its installer, the main camera and the
// root that carries this component.
void EquipmentStageSceneBootstrapper::BuildScene(Engine::Scene&) {
    Engine::GameObject* contextObject = Engine::GameObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<Engine::SceneContext>();
    auto* installer = contextObject->AddComponent<Installers::EquipmentStageSceneInstaller>();
    // The lambda holds a plain pointer to the installer, which sits on the same object as the
    // context that calls it.
    context->AddInstaller(
        [installer](Engine::DiContainer& container) { installer->InstallBindings(container); });

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 12, -18});
    cameraObject->GetTransform()->SetEulerAngles({40, 0, 0});
    cameraObject->AddComponent<Engine::Camera>()->SetFieldOfView(55.0f);
    auto* camera = cameraObject->AddComponent<CameraRig::PlayerCamera>();

    Engine::GameObject* root = Engine::GameObject::Create("EquipmentStageScene");
    // The camera is passed in directly rather than resolved from the container, so Init can find
    // it later.
    root->AddComponent<EquipmentStageSceneBootstrapper>()->SetPlayerCamera(camera);
}

} // namespace Core::Bootstrap
