/*
 * Fills the containers of the three fight scenes from object templates and from the records that
 * the stage left behind. Each installer makes its scene the current one for later instantiation,
 * binds the floating text, then builds the hero. The boss and AI scenes go on to check that the
 * current level is of their kind, bind that level's record provider and build the opponent. Shared
 * helpers do the creating and placing, so the installers differ mainly in which fighter, skin and
 * record they use.
 */
#include "game/shell/installers/FightSceneInstallers.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Quaternion.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "game/gameplay/entities/ShareDataProviders.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/input/PlayerJoystickInput.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/shell/heroes/CharacterSkinService.h"
#include "game/shell/installers/DIInstantiateWrapper.h"
#include "game/shell/installers/FloatingTextBinding.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/ModeBuilders.h"

#include <stdexcept>
#include <string>

namespace Core::Installers {

namespace {

// Does nothing when the installer's object carries no SceneContext; the wrapper then keeps
// whatever context it had before.
void UseThisScene(Engine::Component& installer) {
    if (auto* context = installer.GetGameObject()->GetComponent<Engine::SceneContext>()) {
        DIInstantiateWrapper::SetContext(*context);
    }
}

// Builds the named template with injection from the container, places it and returns its T. The
// position is set only after the object is made, so code that runs during creation does not see
// the spawn point yet. A template without a T is a setup error and throws, so callers can use the
// result without a null check.
template <class T>
T* Make(Engine::DiContainer& container, const std::string& templateName, Engine::Vector3 point,
        Engine::Transform* parent) {
    Engine::GameObject* made =
        container.Resolve<Engine::ObjectTemplates>().Instantiate(templateName, parent, container);
    made->GetTransform()->SetPosition(point);
    auto* component = made->GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("The template \"" + templateName +
                               "\" does not make the fighter its scene needs");
    }
    return component;
}

} // namespace

// The provider is bound by the project installer, so a record published during a stage is still
// there when the fight scene loads.
std::shared_ptr<Entities::PlayerSharedData> PlayerRecord(Engine::DiContainer& container) {
    std::shared_ptr<Entities::PlayerSharedData> data;
    auto& provider = container.Resolve<Entities::PlayerShareDataProvider>();
    if (provider.TryGetSharedData(data)) {
        return data;
    }
    // A fight reached without a stage (a debug jump): the hero fights as it is, with nothing bought.
    Engine::Debug::LogWarning("The fight starts without a stage: the hero fights with its meta stats");
    const auto& meta = container.Resolve<Entities::Player::PlayerMetaService>();
    // ManualStats is copied into a new object, so the record does not share the meta service's own
    // instance. The item list stays empty, as no stage was played to equip anything.
    data = std::make_shared<Entities::PlayerSharedData>(
        std::make_shared<Entities::ManualStats>(*meta.Stats().ManualStats),
        std::vector<Equipment::EquipmentItemData>{});
    // Published as well as returned, so that others asking the provider are given this same
    // record.
    provider.SetSharedDataFrom(data);
    return data;
}

namespace {

// Shared by the boss and AI scenes. The skin is put on before Init runs, and the player is bound
// last, so nothing resolves it from the container half prepared.
Entities::Player::BossFightingPlayer* MakeFightingPlayer(Engine::DiContainer& container,
                                                         Engine::Transform* parent) {
    auto* player = Make<Entities::Player::BossFightingPlayer>(
        container, Templates::BossFightingPlayerTemplate, FightSpawnPoints::Player, parent);
    // The hero stands at x = -1.8 and turns +90 degrees about Y, the opponent at x = 1.8 and turns
    // -90: opposite quarter turns, 3.6 units apart.
    player->GetTransform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    if (auto* skins = container.TryResolve<Heroes::CharacterSkinService>()) {
        skins->CreateSkinFromSelected(*player);
    }
    player->Init(*PlayerRecord(container));
    container.Bind<Entities::Player::BossFightingPlayer>().FromInstance(player);
    return player;
}

} // namespace

void BossFightSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    UseThisScene(*this);
    BindDisappearingText(container, GetTransform());
    MakeFightingPlayer(container, GetTransform());
    // The cast gives null when the current level is of another mode. A level of the right mode
    // still has no provider until its stage is set up, so both cases are refused together.
    auto* level = dynamic_cast<Levels::BossModeBuilder*>(
        &container.Resolve<Levels::GameLevelsManager>().CurrentLevel());
    if (level == nullptr || !level->BossShareDataProvider()) {
        throw std::logic_error("\"BossFightScene\" needs a boss level whose stage has been set up");
    }
    // The project installer binds this type too, to a provider of its own; here the scene's
    // container gets the one belonging to the level.
    container.Bind<Entities::BossShareDataProvider>().FromInstance(level->BossShareDataProvider());
    auto* boss = Make<Entities::Enemies::Boss>(container, level->BossTemplate, FightSpawnPoints::Enemy,
                                               GetTransform());
    boss->GetTransform()->SetRotation(Engine::Quaternion::Euler(0, -90, 0));
    std::shared_ptr<Entities::BossSharedData> data;
    (void)level->BossShareDataProvider()->TryGetSharedData(data);
    boss->Init(*data);
    container.Bind<Entities::Enemies::Boss>().FromInstance(boss);
}

void AnotherPlayerFightSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    UseThisScene(*this);
    BindDisappearingText(container, GetTransform());
    MakeFightingPlayer(container, GetTransform());
    auto* level = dynamic_cast<Levels::AIBossPlayerModeBuilder*>(
        &container.Resolve<Levels::GameLevelsManager>().CurrentLevel());
    if (level == nullptr || !level->BossShareDataProvider()) {
        throw std::logic_error("\"AIFightScene\" needs an AI level whose stage has been set up");
    }
    container.Bind<Entities::AIBossPlayerShareDataProvider>().FromInstance(level->BossShareDataProvider());
    auto* rival = Make<Entities::Enemies::FightingAIBossPlayer>(
        container, Templates::FightingAIBossPlayerTemplate, FightSpawnPoints::Enemy, GetTransform());
    rival->GetTransform()->SetRotation(Engine::Quaternion::Euler(0, -90, 0));
    std::shared_ptr<Entities::AIBossPlayerSharedData> data;
    if (!level->BossShareDataProvider()->TryGetSharedData(data)) {
        throw std::logic_error("The AI level's rival has no record");
    }
    if (auto* skins = container.TryResolve<Heroes::CharacterSkinService>()) {
        // The rival wears the skin chosen by the level, not the one of the selected hero.
        skins->CreateSkin(*rival, level->Skin());
    }
    rival->Init(*data);
    container.Bind<Entities::Enemies::FightingAIBossPlayer>().FromInstance(rival);
}

void ArenaFightSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    UseThisScene(*this);
    BindDisappearingText(container, GetTransform());
    // Added and bound before the hero is made, so a component injected while the template is built
    // can already resolve the movement input.
    auto* input = GetGameObject()->AddComponent<Input::PlayerJoystickInput>();
    container.Bind<Input::PlayerJoystickInput>().FromInstance(input);
    container.Bind<Input::IPlayerMovementInput>().FromInstance(
        static_cast<Input::IPlayerMovementInput*>(input));
    auto* player = Make<Entities::Player::ArenaFightingPlayer>(
        container, Templates::ArenaFightingPlayerTemplate, FightSpawnPoints::Player, GetTransform());
    if (auto* skins = container.TryResolve<Heroes::CharacterSkinService>()) {
        skins->CreateSkinFromSelected(*player);
    }
    // One object under two types: code that knows only the base Player and code that needs the
    // arena version both reach the same hero.
    container.Bind<Entities::Player::Player>().FromInstance(static_cast<Entities::Player::Player*>(player));
    container.Bind<Entities::Player::ArenaFightingPlayer>().FromInstance(player);
}

} // namespace Core::Installers
