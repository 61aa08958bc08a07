/*
 * Assembles the equipment stage's container and takes the scene apart again. InstallBindings
 * builds the input first, then the player, then the timer, so each step leaves in the container
 * what a later one may resolve. It keeps a pointer to each of the three, because the pause service
 * belongs to the whole application and outlives the scene: what is registered here has to be
 * unregistered in OnDestroy.
 */
#include "game/shell/installers/EquipmentStageSceneInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/input/PlayerJoystickInput.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/shell/heroes/CharacterSkinService.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/installers/DIInstantiateWrapper.h"
#include "game/shell/installers/FloatingTextBinding.h"
#include "game/shell/pause/IPauseService.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/shell/tools/Timer.h"

#include <stdexcept>

namespace Core::Installers {

void EquipmentStageSceneInstaller::InstallBindings(Engine::DiContainer& container) {
    if (auto* context = GetGameObject()->GetComponent<Engine::SceneContext>()) {
        // Set before anything is made, so that code creating objects through the wrapper while the
        // scene is being filled already uses this container.
        DIInstantiateWrapper::SetContext(*context);
    }
    _pauseService = container.ResolveShared<Pause::IPauseService>();
    BindDisappearingText(container, GetTransform());

    auto* input = GetGameObject()->AddComponent<Input::PlayerJoystickInput>();
    _input = Engine::Ref<Input::PlayerJoystickInput>(input);
    container.Bind<Input::PlayerJoystickInput>().FromInstance(input);
    container.Bind<Input::IPlayerMovementInput>().FromInstance(
        static_cast<Input::IPlayerMovementInput*>(input));
    _pauseService->Register(*input);
    _inputHandler = input;

    const auto& templates = container.Resolve<Engine::ObjectTemplates>();
    Engine::GameObject* playerObject =
        templates.Instantiate(Templates::EquippingPlayerTemplate, GetTransform(), container);
    playerObject->GetTransform()->SetPosition(_playerSpawnPoint);
    auto* player = playerObject->GetComponent<Entities::Player::EquippingPlayer>();
    if (player == nullptr) {
        throw std::logic_error("The equipping player's template has no EquippingPlayer");
    }
    _player = Engine::Ref<Entities::Player::EquippingPlayer>(player);
    // Either may be null: the project installer binds the skin service only when object templates
    // are present. Without both, the player keeps the look its template gave it.
    auto* heroes = container.TryResolve<Heroes::SwitchCharacterService>();
    auto* skins = container.TryResolve<Heroes::CharacterSkinService>();
    if (heroes != nullptr && skins != nullptr) {
        // The subscription hears later selections only, hence the direct call below for the hero
        // already selected. The Ref makes a selection harmless once the player is gone.
        _selected = heroes->Selected.Subscribe([this, skins](const Heroes::CharacterInformationContainer&) {
            if (auto* current = _player.Get()) {
                skins->CreateSkinFromSelected(*current);
            }
        });
        skins->CreateSkinFromSelected(*player);
    }
    _pauseService->Register(*player);
    _playerHandler = player;
    container.Bind<Entities::Player::EquippingPlayer>().FromInstance(player);

    _timer = std::make_shared<Tools::Timer>(container.Resolve<Bootstrap::IRoutineRunner>(), 0.0f);
    container.Bind<Tools::Timer>().FromInstance(_timer);
    _pauseService->Register(*_timer);
}

void EquipmentStageSceneInstaller::OnDestroy() {
    // Dropped first, because the callback captures this object.
    _selected.Reset();
    if (_pauseService) {
        if (_playerHandler != nullptr) {
            _pauseService->Unregister(*_playerHandler);
        }
        if (_inputHandler != nullptr) {
            _pauseService->Unregister(*_inputHandler);
        }
        if (_timer) {
            _pauseService->Unregister(*_timer);
        }
    }
    if (_timer) {
        _timer->Dispose();
    }
    // The input component may have been destroyed before this installer; the Ref then gives null
    // and Dispose is skipped.
    if (auto* input = _input.Get()) {
        input->Dispose();
    }
}

} // namespace Core::Installers
