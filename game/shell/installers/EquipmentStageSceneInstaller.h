#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/input/PlayerJoystickInput.h"

#include <memory>

namespace Tools {
class Timer;
}
namespace Core::Pause {
class IPauseService;
class IPauseHandler;
} // namespace Core::Pause
namespace Core::Input {
class PlayerJoystickInput;
}
namespace Core::Entities::Player {
class EquippingPlayer;
}

namespace Core::Installers {

/// Fills the container of "EquipmentStageScene", in this order: the joystick input (bound as
/// itself and as the movement input, registered with the pause service), the equipping player
/// made from its template at the spawn point (registered with the pause service and bound), and
/// the stage timer (bound and registered). The player wears the selected hero's model, and a new
/// one each time another hero is selected. So the scene's pause handlers follow the level manager
/// in the order input, player, timer. When the scene goes, they are unregistered, then the timer
/// and the input are disposed.
class EquipmentStageSceneInstaller : public Engine::Component {
public:
    void InstallBindings(Engine::DiContainer& container);

    void SetPlayerSpawnPoint(Engine::Vector3 point) { _playerSpawnPoint = point; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Pause::IPauseService> _pauseService;
    std::shared_ptr<Tools::Timer> _timer;
    Engine::Ref<Input::PlayerJoystickInput> _input;
    Engine::Ref<Entities::Player::EquippingPlayer> _player;
    // Unregistered by address even when their objects go first with the scene.
    Pause::IPauseHandler* _inputHandler = nullptr;
    Pause::IPauseHandler* _playerHandler = nullptr;
    Engine::Vector3 _playerSpawnPoint;
    Engine::Subscription _selected;
};

} // namespace Core::Installers
