/*
 * Starts the game on a given runtime: it loads the configuration, fills the application container,
 * registers a builder for each scene name and loads the bootstrap scene. Start is the entry point
 * and its order is binding, since each step uses what the earlier ones bound or reset. The loaded
 * assets are the shared state: the container, this object and many scene builders hold the same
 * instance. Failure and Report only read the running state afterwards.
 */
#include "game/shell/bootstrap/GameApplication.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/Data.h"
#include "framework/network/Network.h"
#include "framework/network/NetworkSettings.h"
#include "framework/screenshotmaker/ScreenShotMaker.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/shell/ads/NimbraApp.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/bootstrap/FightSceneBootstrappers.h"
#include "game/shell/bootstrap/GameBootstrap.h"
#include "game/shell/configs/GameAssets.h"
#include "game/shell/configs/ShellAssets.h"
#include "game/shell/installers/ProjectInstaller.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/sound/SoundManagerSettings.h"
#include "game/ui/extra/ExtraHitPanel.h"
#include "game/ui/extra/ExtraTimePanel.h"
#include "game/ui/heroes/HeroesTab.h"
#include "game/ui/leaderboard/LeaderBoardPanel.h"
#include "game/ui/panels/BootstrapPanel.h"
#include "game/ui/panels/BootstrapUIConfig.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameEquipmentPanel.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/NoticePanels.h"
#include "game/ui/panels/RateUsPanel.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/panels/UpgradeMenuPanel.h"
#include "game/ui/reward/AfterLevelRewardLosePanel.h"
#include "game/ui/reward/AfterLevelRewardPanel.h"

#include <ostream>

namespace Core::Bootstrap {

// Only stores the folder. Start reads it just when no Assets are bound in the application
// container.
GameApplication::GameApplication(std::filesystem::path configFolder)
    : _configFolder(std::move(configFolder)) {}

// Types are registered before Load so that the files can be matched to them, and validation comes
// last because it needs the loaded data. The template registry made here serves that check alone
// and is dropped after it; Start binds a separate one.
std::shared_ptr<Engine::Assets> GameApplication::LoadAssets(const std::filesystem::path& configFolder) {
    auto assets = std::make_shared<Engine::Assets>();
    Configs::RegisterGameAssets(*assets);
    assets->Load(configFolder);
    Configs::ValidateGameAssets(*assets, MakeTemplates().get());
    return assets;
}

std::shared_ptr<Engine::ObjectTemplates> GameApplication::MakeTemplates() {
    auto templates = std::make_shared<Engine::ObjectTemplates>();
    Templates::RegisterGameTemplates(*templates);
    return templates;
}

// Nothing is built here; each builder runs when its scene is loaded. Builders that need
// configuration capture the shared pointer by value, so the assets live as long as the
// registrations, even if the GameApplication is gone by then.
void GameApplication::RegisterScenes(Engine::Runtime& runtime, std::shared_ptr<const Engine::Assets> assets) {
    Engine::SceneManager& scenes = runtime.Scenes();
    scenes.Register(GameBootstrap::BootstrapScene, [assets](Engine::Scene&) {
        Engine::GameObject::Create("GameBootstrap")->AddComponent<GameBootstrap>();
        auto* sound = Engine::GameObject::Create("SoundManager")->AddComponent<Sound::SoundManager>();
        // Find gives a pointer that may be null, so both assets in this builder are optional:
        // without "SoundManager" the component keeps its own defaults, and without
        // "ScreenShotMaker" that object is not created at all.
        if (const auto* settings = assets->Find<Sound::SoundManagerSettings>("SoundManager")) {
            sound->SetSettings(*settings);
        }
        if (const auto* shots =
                assets->Find<Orvelle::ScreenshotMaker::ScreenShotMakerConfig>("ScreenShotMaker")) {
            auto* maker = Engine::GameObject::Create("ScreenShotMaker")
                              ->AddComponent<Orvelle::ScreenshotMaker::ScreenShotMaker>();
            maker->Configure(*shots);
        }
    });
    // The gameplay scenes register their static BuildScene directly, as these take the scene
    // parameter and need no assets passed in. The names must match those used when loading,
    // because a scene is found by its name.
    scenes.Register(UI::Panels::GameScenes::EquipmentStageScene,
                    &EquipmentStageSceneBootstrapper::BuildScene);
    scenes.Register("BossFightScene", &BossFightSceneBootstrapper::BuildScene);
    scenes.Register("AIFightScene", &AIBossPlayerFightSceneBootstrapper::BuildScene);
    scenes.Register("ArenaFightScene", &ArenaFightSceneBootstrapper::BuildScene);
    scenes.Register(UI::Panels::GameScenes::GameEquipment,
                    [](Engine::Scene&) { UI::Panels::GameEquipmentPanel::BuildScene(); });
    // The configurations are fetched when the menu loads, not at registration.
    scenes.Register(UI::Panels::GameScenes::UpgradeMenu, [assets](Engine::Scene&) {
        UI::Panels::UpgradeMenuPanel::BuildScene(
            {assets->Get<UI::Panels::TextFadeAnimationConfig>("PlayText"),
             assets->Get<UI::Stats::StatUpgradeButtonViewConfig>("StatUpgradeButton"),
             assets->Get<UI::Tabs::TabButtonsConfig>("Footer"),
             assets->Get<UI::Progress::ProgressBarData>("LevelRoad")},
            [assets](Engine::Transform* slot) -> UI::Tabs::ScreenTab* {
                return UI::Heroes::HeroesTab::Create(Engine::RectTransform::Of(slot->GetGameObject()),
                                                     Engine::DiContainer::Application(), *assets);
            });
    });
    // Extra time and extra hit read the same "ExtraScreen" asset, so an edit to it changes both
    // panels.
    scenes.Register(UI::Panels::GameScenes::ExtraTime, [assets](Engine::Scene&) {
        UI::Extra::ExtraTimePanel::BuildScene(assets->Get<UI::Extra::ExtraScreenDataConfig>("ExtraScreen"));
    });
    scenes.Register(UI::Panels::GameScenes::ExtraHit, [assets](Engine::Scene&) {
        UI::Extra::ExtraHitPanel::BuildScene(assets->Get<UI::Extra::ExtraScreenDataConfig>("ExtraScreen"));
    });
    scenes.Register(UI::Panels::GameScenes::BossFightUI,
                    [](Engine::Scene&) { UI::Panels::BossFightUIPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::BonusLevelBossFightUI,
                    [](Engine::Scene&) { UI::Panels::BonusLevelBossFightUIPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::ArenaFightUI,
                    [](Engine::Scene&) { UI::Panels::ArenaFightUIPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::BonusLevelUI,
                    [](Engine::Scene&) { UI::Panels::BonusLevelPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::BossLevelUI,
                    [](Engine::Scene&) { UI::Panels::BossLevelUIPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::Settings,
                    [](Engine::Scene&) { UI::Panels::SettingsPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::RateUs,
                    [](Engine::Scene&) { UI::Panels::RateUsPanel::BuildScene(); });
    // The panel receives a bare pointer; the shared pointer captured by this builder is what keeps
    // the assets alive behind it.
    scenes.Register(UI::Panels::GameScenes::AfterLevelReward, [assets](Engine::Scene&) {
        UI::Reward::AfterLevelRewardPanel::BuildScene(assets.get());
    });
    scenes.Register(UI::Panels::GameScenes::AfterLevelRewardLose, [assets](Engine::Scene&) {
        UI::Reward::AfterLevelRewardLosePanel::BuildScene(assets.get());
    });
    scenes.Register(UI::Panels::GameScenes::LeaderBoard,
                    [](Engine::Scene&) { UI::LeaderBoard::LeaderBoardPanel::BuildScene(); });
    scenes.Register(UI::Panels::GameScenes::BootstrapUI, [assets](Engine::Scene& scene) {
        UI::Panels::BootstrapPanel::BuildScene(scene,
                                               assets->Get<UI::Panels::BootstrapUIConfig>("BootstrapUI"));
    });
}

// Each binding is made only if the container has none yet, so a caller can supply its own assets,
// templates or sounds beforehand. The steps below rely on _assets being set by one of the two
// branches.
void GameApplication::Start(Engine::Runtime& runtime) {
    // The app reads the configuration once per run and binds it; without it (tests), read it here.
    Engine::DiContainer& container = Engine::DiContainer::Application();
    if (container.HasBinding<Engine::Assets>()) {
        _assets = container.ResolveShared<Engine::Assets>();
    } else {
        _assets = LoadAssets(_configFolder);
        container.Bind<Engine::Assets>().FromInstance(_assets);
    }
    if (!container.HasBinding<Engine::ObjectTemplates>()) {
        container.Bind<Engine::ObjectTemplates>().FromInstance(MakeTemplates());
    }
    // Sounds are loaded out of the assets, so this has to follow the block that settles _assets.
    if (!container.HasBinding<Engine::SoundLibrary>()) {
        auto sounds = std::make_shared<Engine::SoundLibrary>();
        sounds->Load(*_assets);
        container.Bind<Engine::SoundLibrary>().FromInstance(sounds);
    }
    // The run has just chosen its data folder: stores read from there, not from an earlier run's.
    Orvelle::Core::Ui::Data::ResetFileDataPath();
    Engine::Prefs::Reset();
    Scenes::SceneLoader::Reset();

    // The address comes from the "Network" asset and is set before the first scene, so code
    // running there already finds it in place.
    Orvelle::Core::Network::SetEchoServer(_assets->Get<Orvelle::Core::NetworkSettings>("Network").EchoServer);

    // Before the first scene: the SDK is configured and started.
    Ads::NimbraApp::init(*_assets);
    RegisterScenes(runtime, _assets);

    // The application container, before any object of the first scene receives its collaborators.
    Engine::GameObject* project =
        Engine::GameObject::Create("ProjectContext", runtime.Scenes().PersistentScene());
    // The installer lives on an object in the persistent scene, so replacing the gameplay scene
    // does not remove it. It writes into the same container that already holds the assets,
    // templates and sounds.
    auto* installer = project->AddComponent<Installers::ProjectInstaller>();
    installer->InstallBindings(container, *_assets);
    Installers::GameUIInstaller::InstallBindings(container);

    // Must stay last: the load looks up the builder registered above, and the objects it creates
    // expect a filled container.
    runtime.Scenes().LoadSceneImmediately(GameBootstrap::BootstrapScene);
}

// Looks only at root objects of the persistent scene and returns the first GameBootstrap's text.
// An empty result also covers a missing runtime or no bootstrap found, so it does not by itself
// prove that startup succeeded. The runtime is checked first because the scene manager is reached
// through it.
std::string GameApplication::Failure() const {
    if (!Engine::Runtime::Exists()) {
        return {};
    }
    for (Engine::GameObject* root : Engine::SceneManager::Get().PersistentScene().GetRootGameObjects()) {
        if (auto* bootstrap = root->GetComponent<GameBootstrap>(); bootstrap != nullptr) {
            return bootstrap->Failure();
        }
    }
    return {};
}

// Levels are counted from zero inside and from one in the report, so index 0 prints as "level 1".
// With no levels manager bound the level part is left out, and an empty scene name prints as
// "none", which lets this run before startup has finished.
void GameApplication::Report(std::ostream& out) const {
    const std::string scene = Scenes::SceneLoader::NameActiveScene();
    out << "gameplay scene: " << (scene.empty() ? "none" : scene);
    if (auto* levels = Engine::DiContainer::Application().TryResolve<Levels::GameLevelsManager>()) {
        out << ", level " << levels->CurrentLevelIndex() + 1;
    }
    out << '\n';
}

} // namespace Core::Bootstrap
