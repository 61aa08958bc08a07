/*
 * Builds the services that live as long as the application and wires them to each other. The
 * config supplies the starting values; the wallet, meta service, heroes and level manager are
 * created in order of dependency, then handed to the pause and save services that watch over them.
 * Objects made under this installer's transform share its lifetime, while plain services are held
 * by the container through shared pointers. Many constructors take references or raw pointers to
 * earlier services, so a step can't be moved above the ones it uses. A second, smaller installer
 * sets up the UI manager.
 */
#include "game/shell/installers/ProjectInstaller.h"

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/ShareDataProviders.h"
#include "game/gameplay/entities/attack/DamageApplyNotifier.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/money/DropMoneyPool.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/RoutineRunner.h"
#include "game/shell/configs/ProjectConfig.h"
#include "game/shell/debug/DebugPanel.h"
#include "game/shell/heroes/CharacterSkinService.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/GameProgressService.h"
#include "game/shell/levels/UnlimitLevelsService.h"
#include "game/shell/pause/PauseService.h"
#include "game/shell/save/PersistentPlayerSaveDataAccessor.h"
#include "game/shell/save/PlayerSaveDataConflictResolver.h"
#include "game/shell/save/PlayerSaveLoadService.h"
#include "game/shell/save/SaveLoadSystemTrigger.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/scenes/ScenesSwitcherView.h"
#include "game/shell/settings/FogService.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/floating/MessageParticleSystem.h"
#include "game/ui/leaderboard/LeaderBoardPersistentSaveDataAccessor.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"
#include "game/ui/panels/GameUIManager.h"

#include <memory>

namespace Core::Installers {

namespace {
// Above every panel: the curtain hides them too while a gameplay scene changes.
constexpr int CurtainSortingOrder = 10000;
} // namespace

// Describes the switcher and its curtain: a canvas of its own with a black cover, faded as one
// through the CanvasGroup. The build function runs for each copy made, not when the template is
// created.
Engine::ObjectTemplate ProjectInstaller::ScenesSwitcherTemplate() {
    return Engine::ObjectTemplate("ScenesSwitcher", [](Engine::GameObject& root) {
        auto* switcher = root.AddComponent<Scenes::ScenesSwitcher>();
        Engine::GameObject* curtain =
            Engine::GameObject::CreateWith<Engine::RectTransform>("Curtain", root.GetTransform());
        auto* canvas = curtain->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(CurtainSortingOrder);
        curtain->AddComponent<Engine::GraphicRaycaster>();
        auto* group = curtain->AddComponent<Engine::CanvasGroup>();
        // Starts invisible and lets clicks through; otherwise the curtain, sorted above the
        // panels, would swallow their input from the first frame.
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        Engine::GameObject* cover =
            Engine::GameObject::CreateWith<Engine::RectTransform>("Cover", curtain->GetTransform());
        auto* rect = Engine::RectTransform::Of(cover);
        // Anchors from corner to corner with zero offsets stretch the cover over its whole parent
        // at any screen size.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        cover->AddComponent<Engine::Image>()->SetColor(Engine::Color::Black());
        auto* view = curtain->AddComponent<Scenes::ScenesSwitcherView>();
        view->SetCanvasGroup(group);
        // The switcher sits on the root and the view on the child, so the link between them is
        // made by hand here.
        switcher->SetView(view);
    });
}

Engine::ObjectTemplate ProjectInstaller::RoutineRunnerTemplate() {
    return Engine::ObjectTemplate(
        "RoutineRunner", [](Engine::GameObject& root) { root.AddComponent<Bootstrap::RoutineRunner>(); });
}

Engine::ObjectTemplate ProjectInstaller::TutorialServiceTemplate() {
    return Engine::ObjectTemplate(
        "TutorialService", [](Engine::GameObject& root) { root.AddComponent<Tutorial::TutorialService>(); });
}

// Pairs each starting value from the player's config with the level table that upgrades it. Damage
// and health share one ManualStats object and so take two tables; the other stats take one each.
// New stat objects are made on each call.
Meta::PlayerMetaStats
ProjectInstaller::CreatePlayerMetaStatsFromConfig(const Configs::ProjectConfig& config) {
    const Configs::Entities::PlayerMetaConfig& meta = config.PlayerMetaConfig.Get();
    const Configs::Meta::AllStatsLevelsConfig& levels = config.AllStatsLevels.Get();
    Meta::PlayerMetaStats stats;
    stats.ManualStats = std::make_shared<Entities::ManualStats>(
        meta.StartStats(), levels.DamageLevelsConfig->LevelsData, levels.HpLevelsConfig->LevelsData);
    stats.MovementSpeed = std::make_shared<Entities::MovementSpeedStat>(
        meta.MovementSpeed(), levels.MovementSpeedConfig->LevelsData);
    // The config's seconds are converted because the stat works in float.
    stats.TimerSeconds = std::make_shared<Entities::TimerSecondsStat>(static_cast<float>(meta.TimerSeconds()),
                                                                      levels.TimerLevelsConfig->LevelsData);
    stats.MoneyEarning = std::make_shared<Entities::ResourceEarningStat>(
        meta.MoneyEarning(), levels.MoneyEarningLevelsConfig->LevelsData);
    return stats;
}

void ProjectInstaller::InstallBindings(Engine::DiContainer& container, const Engine::Assets& assets) {
    // The config asset is looked up under the name "ProjectInstaller", not under its type's name,
    // so renaming the asset breaks start-up.
    const Configs::ProjectConfig& config = assets.Get<Configs::ProjectConfig>("ProjectInstaller");
    const Configs::Levels::LevelsData& levels = config.SwitcherLevelData.Get();
    const Configs::Entities::PlayerMetaConfig& meta = config.PlayerMetaConfig.Get();

    // 1, 2: copies under this object, so they live as long as the application.
    Engine::GameObject* switcherObject = container.Instantiate(ScenesSwitcherTemplate(), GetTransform());
    auto* switcher = switcherObject->GetComponent<Scenes::ScenesSwitcher>();
    container.Bind<Scenes::ScenesSwitcher>().FromInstance(switcher);
    Engine::GameObject* runnerObject = container.Instantiate(RoutineRunnerTemplate(), GetTransform());
    // Bound only as the interface: users such as the stage timer ask for IRoutineRunner and don't
    // depend on the component class.
    container.Bind<Bootstrap::IRoutineRunner>().FromInstance(
        static_cast<Bootstrap::IRoutineRunner*>(runnerObject->GetComponent<Bootstrap::RoutineRunner>()));
    // 3: the particle texts of every fight, over the glyph grid of "MessageSymbols".
    Engine::GameObject* messagesObject =
        container.Instantiate(UI::Floating::MessageParticleSystem::Template(
                                  assets.Find<UI::Floating::SymbolsData>("MessageSymbols")),
                              GetTransform());
    auto* messages = messagesObject->GetComponent<UI::Floating::MessageParticleSystem>();
    container.Bind<UI::Floating::MessageParticleSystem>().FromInstance(messages);
    // The id separates this sender from the floating text, which the gameplay scenes bind to the
    // same interface under another id.
    container.Bind<Entities::IMessageSender>(Entities::DamageApplyNotifier::MessageParticleSystemId)
        .FromInstance(static_cast<Entities::IMessageSender*>(messages));

    // 4: the pool of money pick-ups, under this object so it outlives the scenes.
    Engine::GameObject* poolObject = Engine::GameObject::Create("CollectableMoneyPool", GetTransform());
    container.Bind<Environment::CollectableMoneyPool>().FromInstance(
        poolObject->AddComponent<Environment::CollectableMoneyPool>());
    // 5, 6
    container.Bind<Entities::PlayerShareDataProvider>().FromInstance(
        std::make_shared<Entities::PlayerShareDataProvider>());
    container.Bind<Entities::BossShareDataProvider>().FromInstance(
        std::make_shared<Entities::BossShareDataProvider>());

    // 7, 8
    auto wallet = std::make_shared<Meta::Wallet>(meta.Money(), meta.RewardTickets());
    // This single wallet, starting with the config's money and tickets, is passed on to the meta
    // service, the heroes and the save services below. A second instance would split the balance
    // between them.
    container.Bind<Meta::Wallet>().FromInstance(wallet);
    auto metaService = std::make_shared<Entities::Player::PlayerMetaService>(
        CreatePlayerMetaStatsFromConfig(config), wallet, static_cast<float>(meta.AdditionalAdsTimerSeconds()),
        config.PlayerContextConfig->Context);
    container.Bind<Entities::Player::PlayerMetaService>().FromInstance(metaService);

    // 9, 10, 11, 12, 13
    auto heroes = std::make_shared<Heroes::SwitchCharacterService>(config.CharactersData.Get());
    container.Bind<Heroes::SwitchCharacterService>().FromInstance(heroes);
    // Object templates are optional here. Without them no skin service is bound, which is why the
    // scene installers look it up with TryResolve and skip the skins when it is null.
    if (auto* templates = container.TryResolve<Engine::ObjectTemplates>()) {
        container.Bind<Heroes::CharacterSkinService>().FromInstance(
            std::make_shared<Heroes::CharacterSkinService>(*heroes, *templates, container));
    }
    auto progress = std::make_shared<Levels::GameProgressService>();
    container.Bind<Levels::GameProgressService>().FromInstance(progress);
    container.Bind<Visual::VisualSettingService>().FromInstance(
        std::make_shared<Visual::VisualSettingService>());
    auto unlimited =
        std::make_shared<Levels::UnlimitLevelsService>(config.LevelsProgressionConfig.Get(), levels);
    container.Bind<Levels::UnlimitLevelsService>().FromInstance(unlimited);

    // 14: its collaborators are filled right after binding.
    auto levelsManager =
        std::make_shared<Levels::GameLevelsManager>(levels, *switcher, *progress, metaService.get());
    container.Bind<Levels::GameLevelsManager>().FromInstance(levelsManager);
    // Runs once the services above are bound, since whatever Construct resolves from the container
    // has to be there by then.
    levelsManager->Construct(container);
    // The heroes were created before the level manager existed, so they get it now, together with
    // the wallet their purchases draw on. Their Init needs the level manager and must come later
    // than this call.
    heroes->Construct(*levelsManager, wallet.get());

    // 15: a copy under this object, bound as itself.
    Engine::GameObject* tutorialObject = container.Instantiate(TutorialServiceTemplate(), GetTransform());
    auto* tutorial = tutorialObject->GetComponent<Tutorial::TutorialService>();
    container.Bind<Tutorial::TutorialService>().FromInstance(tutorial);

    // 16: the level manager hears a pause before every other handler.
    auto pause = std::make_shared<Pause::PauseService>();
    // Scene handlers such as the stage's input, player and timer register later, when their scene
    // is installed, and so come after the level manager.
    pause->Register(*levelsManager);
    container.Bind<Pause::IPauseService>().FromInstance(
        std::static_pointer_cast<Pause::IPauseService>(pause));

    // 17, 18
    auto trigger = std::make_shared<Save::SaveLoadSystemTrigger>();
    container.Bind<Save::SaveLoadSystemTrigger>().FromInstance(trigger);
    // Takes the wallet and the meta service by reference, so both must already exist and must stay
    // alive as long as the accessor is used.
    auto accessor = std::make_shared<Save::PersistentPlayerSaveDataAccessor>(*wallet, *metaService);
    auto resolver = std::make_shared<Save::PlayerSaveDataConflictResolver>();
    // The trigger is passed as a raw pointer, which does not keep it alive; the container's shared
    // pointer above does.
    auto playerSave = std::make_shared<Save::PlayerSaveLoadService>(*accessor, *resolver, trigger.get());
    auto settings = std::make_shared<Settings::SettingsService>(*playerSave);
    container.Bind<Settings::SettingsService>().FromInstance(settings);
    // The settings service was given the save service when it was built and is now registered with
    // it in turn. The other four are older objects whose state takes part in the same save; a new
    // service with saved state has to be added to this list.
    playerSave->Register(*settings);
    playerSave->Register(*wallet);
    playerSave->Register(*levelsManager);
    playerSave->Register(*metaService);
    playerSave->Register(*tutorial);
    // Not bound: reached through the settings service and the trigger. Kept alive here.
    container.Bind<Save::PersistentPlayerSaveDataAccessor>().FromInstance(accessor);
    container.Bind<Save::PlayerSaveDataConflictResolver>().FromInstance(resolver);
    // Bound under an id, so it has to be asked for with "player-save" as well as by type.
    container.Bind<Save::PlayerSaveLoadService>("player-save").FromInstance(playerSave);

    // 19: subscribed to the trigger after the player's service, so it loads and saves second.
    auto leaderBoardAccessor = std::make_shared<UI::LeaderBoard::LeaderBoardPersistentSaveDataAccessor>();
    // One accessor object fills both of the constructor's accessor roles, so the two work on the
    // same instance.
    auto leaderBoard = std::make_shared<UI::LeaderBoard::LeaderBoardSaveLoadService>(
        *leaderBoardAccessor, *leaderBoardAccessor, trigger.get());
    container.Bind<UI::LeaderBoard::LeaderBoardSaveLoadService>().FromInstance(leaderBoard);
    // The service is its own participant: it runs the loading and saving and also holds the data
    // concerned, so it registers with itself.
    leaderBoard->Register(*leaderBoard);
    container.Bind<UI::LeaderBoard::LeaderBoardPersistentSaveDataAccessor>().FromInstance(
        leaderBoardAccessor);

    // 22
    // 20: the cheat panel and the debug console behind it.
    container.Instantiate(DebugTools::DebugPanel::Template(), GetTransform());
    // 21: the pool of the bonus boss's coins, under this object so it outlives the scenes.
    Engine::GameObject* dropPoolObject = Engine::GameObject::Create("DropMoneyPool", GetTransform());
    container.Bind<Environment::DropMoneyPool>().FromInstance(
        dropPoolObject->AddComponent<Environment::DropMoneyPool>());
    // The cast shares ownership with the new FogService, so the container keeps it alive although
    // only the interface is bound.
    container.Bind<Visual::IFogService>().FromInstance(
        std::static_pointer_cast<Visual::IFogService>(std::make_shared<Visual::FogService>()));
}

// The manager is constructed from the container before it is bound, so Construct can't resolve the
// manager itself, and the services it looks up must be bound earlier.
void GameUIInstaller::InstallBindings(Engine::DiContainer& container) {
    auto manager = std::make_shared<UI::Panels::GameUIManager>();
    manager->Construct(container);
    container.Bind<UI::Panels::GameUIManager>().FromInstance(manager);
    // The same manager is bound again as its base type. The pointer cast shares ownership, so code
    // written against the base class works with the same panels and state.
    container.Bind<Orvelle::Core::Ui::UiManager>().FromInstance(
        std::static_pointer_cast<Orvelle::Core::Ui::UiManager>(manager));
}

} // namespace Core::Installers
