/*
 * Runs the start-up as one coroutine over the services that Construct resolves. Start launches
 * Sequence, which shows the loading panel and then runs the steps strictly in order, since later
 * ones use what earlier ones loaded or set up. The steps share one progress value and each raises
 * it as its last act: 0.15, 0.25, 0.5, 0.75, 1. The first three run without suspending, the last
 * two may wait across frames. An exception from a step surfaces in Sequence, which ends the run
 * through Fail.
 */
#include "game/shell/bootstrap/GameBootstrap.h"

#include "engine/async/Async.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "engine/services/PublisherSdk.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/ads/NimbraGameConfig.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/GameProgressService.h"
#include "game/shell/save/SaveLoadSystemTrigger.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/panels/BootstrapUIData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

namespace Core::Bootstrap {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
} // namespace

void GameBootstrap::Awake() {
    // InitProject unloads the Bootstrap scene while the sequence is still running, so the object
    // must not go away with that scene.
    Engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
    // Made before the sequence starts so that whoever follows the loading sees every value.
    _progressLoading = std::make_shared<Orvelle::Core::NotifiedProperty<float>>();
}

void GameBootstrap::Construct(Engine::DiContainer& container) {
    _gameUIManager = container.ResolveShared<UI::Panels::GameUIManager>();
    // Held by reference and not owned, unlike the services around it, whose ownership is shared.
    _scenesSwitcher = &container.Resolve<Scenes::ScenesSwitcher>();
    _gameLevelsManager = container.ResolveShared<Levels::GameLevelsManager>();
    _switchCharacterService = container.ResolveShared<Heroes::SwitchCharacterService>();
    _saveLoadSystemTrigger = container.ResolveShared<Save::SaveLoadSystemTrigger>();
    _gameProgressService = container.ResolveShared<Levels::GameProgressService>();
    _settingsService = container.ResolveShared<Settings::SettingsService>();
}

void GameBootstrap::Start() {
    // Nobody waits for the sequence; an error ends it where it happened and is logged.
    Sequence().Forget();
}

void GameBootstrap::OnDestroy() {
    // Null when the object is destroyed before Construct has run.
    if (_switchCharacterService) {
        _switchCharacterService->Dispose();
    }
}

Engine::Task<void> GameBootstrap::Sequence() {
    try {
        // The panel receives the same property object the steps write to, so it must be shown
        // before the first step for the whole progress to be visible.
        _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::BootstrapUI, true,
                                    std::make_shared<UI::Panels::BootstrapUIData>(_progressLoading));
        InitPreload();
        InitData();
        InitSettingProject();
        co_await InitNimbra();
        co_await InitProject();
        Ads::GameAnalytics::AnalyticsLoadApplication();
        // Reached only when every step has returned; after a cancellation or an error it stays
        // false.
        _finished = true;
    } catch (const Engine::OperationCanceled&) {
        // The object went away (shutdown): nothing failed.
    } catch (const std::exception& error) {
        Fail(error.what());
    } catch (...) {
        Fail("an unknown error");
    }
}

void GameBootstrap::Fail(const std::string& what) {
    // A start-up that stopped halfway would leave the loading screen up forever: the run ends.
    _failure = what;
    Engine::Debug::LogError("The start-up stopped: " + what);
    Engine::Application::Quit();
}

void GameBootstrap::InitPreload() {
    Engine::Application::SetTargetFrameRate(60);
    Engine::Debug::SetLogEnabled(false);
    _progressLoading->SetValue(0.15f);
}

void GameBootstrap::InitData() {
    // The saved records are loaded before the services below are set up and before the next step
    // reads the settings.
    _saveLoadSystemTrigger->Load();
    _scenesSwitcher->Init(*_gameLevelsManager);
    _switchCharacterService->Init();
    _gameProgressService->UpdateAllData();
    _progressLoading->SetValue(0.25f);
}

void GameBootstrap::InitSettingProject() {
    // Without a sound manager the start-up carries on.
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->Init();
    }
    Engine::Debug::Log(std::string("Vibration ") + BoolText(_settingsService->Vibration));
    Engine::Haptics::SetEnabled(_settingsService->Vibration);
    Engine::Input::SetMultiTouchEnabled(false);
    _progressLoading->SetValue(0.5f);
}

Engine::Task<void> GameBootstrap::InitNimbra() {
    // Checks once per frame and doesn't suspend at all if the SDK is already up. Progress rests at
    // 0.5 meanwhile, and destroying the object cancels the wait, which Sequence treats as a normal
    // end.
    while (!Engine::PublisherSdk::IsInitialized()) {
        co_await Engine::Async::NextFrame(GetCancellationTokenOnDestroy());
    }
    Ads::NimbraAdsManager::Init();
    const bool rateUsShown = Engine::PublisherSdk::IsRateAppPopupShown();
    Engine::Debug::Log(std::string("Preload Rate Us? ") + BoolText(rateUsShown));
    // The index counts from 0 and the level number from 1: index 3 is level 4.
    const int levelNumber = Engine::Mathf::SaturatingAdd(_gameLevelsManager->CurrentLevelIndex(), 1);
    const int levelShowRateUs = Ads::NimbraGameConfig::Current().LevelShowRateUs;
    Engine::Debug::Log(" CURRENT LEVEL " + std::to_string(levelNumber) + " NIMBRA NEED LEVEL " +
                       std::to_string(levelShowRateUs));
    // The comparison is strict: with a configured level of 3, level 3 doesn't pass but level 4
    // does.
    if (!rateUsShown && levelShowRateUs < levelNumber) {
        Engine::Debug::Log("Preload Rate Us TRUE");
        Engine::PublisherSdk::SetRateAppPopupShown(true);
    }
    CheckVersions();
    _progressLoading->SetValue(0.75f);
}

void GameBootstrap::CheckVersions() {
    const std::string& version = Engine::Application::Version();
    if (version == _settingsService->PreviousVersion) {
        return;
    }
    // Logged before UpdateVersion, while PreviousVersion still holds the old value.
    Engine::Debug::LogWarning("Version has been changed from " + _settingsService->PreviousVersion + " to " +
                              version);
    _settingsService->UpdateVersion();
}

Engine::Task<void> GameBootstrap::InitProject() {
    co_await Scenes::SceneLoader::UnloadScene(BootstrapScene);
    _scenesSwitcher->SwitchToEquipmentScene();
    _progressLoading->SetValue(1.0f);
}

} // namespace Core::Bootstrap
