#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/camera/PlayerCamera.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/shell/bootstrap/SceneBootstrap.h"

#include <memory>

namespace Engine {
class Scene;
}
namespace Tools {
class Timer;
}
namespace Core::Pause {
class IPauseService;
}
namespace Core::Entities {
class PlayerShareDataProvider;
}
namespace Core::Entities::Player {
class EquippingPlayer;
}
namespace Core::Environment {
class CollectableMoneyPool;
class ResourcesBackpack;
} // namespace Core::Environment
namespace Core::Input {
class IPlayerMovementInput;
}
namespace Core::Stage {
class EquipmentStageObserver;
}
namespace Core::CameraRig {
class PlayerCamera;
}
namespace Core::Tutorial {
class TutorialService;
}

namespace Core::Bootstrap {

/// The root of "EquipmentStageScene". Init, in order: the base's work; the stage timer's length
/// (the level's fixed seconds, or the hero's timer stat) and a new additional timer, registered
/// with the pause service last; the money pool takes the level's money; the level's platform is
/// built under this object; the stage observer; the hero at the platform's spawn area and the
/// camera on it; the HUD ("GameEquipment", closing the other panels), "UpgradeMenu", a bonus or
/// boss notice; "RateUs" on the level the remote configuration names. The first touch of the stick
/// starts the stage (StartEquippingStage); the observer's finish loads the fight.
class EquipmentStageSceneBootstrapper : public SceneBootstrap {
public:
    void Init() override;
    /// The observer, then the additional timer (disposed and unregistered); a second call does nothing.
    void Dispose() override;

    /// The menu's start callback: "level_started", the stage timer, the hero, the HUD with the
    /// hero's live stats, then the level's builder starts its platform and rivals.
    void StartEquippingStage();
    /// The observer's finish action: loads the level's fight.
    void SwitchToFight();

    [[nodiscard]] Tools::Timer* StageTimer() const { return _timer.get(); }
    [[nodiscard]] Tools::Timer* AdditionalTimer() const { return _additionalTimer.get(); }
    [[nodiscard]] bool IsStarted() const { return _started; }

    /// Builds the scene: the context with its installer, this root (the platform's parent) and the
    /// chase camera.
    static void BuildScene(Engine::Scene& scene);

    void SetPlayerCamera(CameraRig::PlayerCamera* camera) { _playerCamera = camera; }

protected:
    void Construct(Engine::DiContainer& container) override;

private:
    void CreateTimer();
    void InitGameLevel();
    void InitPlayer();
    void StartInitialisationUI();
    void InitTutorialService();
    void InitRateUs();
    /// Starts the music of the current level's environment.
    void InitBackgroundMusic();
    /// The money backpack the hero carries, or null.
    [[nodiscard]] Environment::ResourcesBackpack* PlayerBackpack() const;

    Engine::Ref<CameraRig::PlayerCamera> _playerCamera;
    Engine::Ref<Entities::Player::EquippingPlayer> _player;
    std::shared_ptr<Entities::PlayerShareDataProvider> _playerShareDataProvider;
    Engine::Ref<Environment::CollectableMoneyPool> _collectableMoneyPool;
    Input::IPlayerMovementInput* _playerMovementInput = nullptr;
    std::shared_ptr<Pause::IPauseService> _pauseService;
    Tutorial::TutorialService* _tutorialService = nullptr;
    std::shared_ptr<Tools::Timer> _timer;
    std::unique_ptr<Stage::EquipmentStageObserver> _equipmentStageObserver;
    std::unique_ptr<Tools::Timer> _additionalTimer;
    bool _started = false;
};

} // namespace Core::Bootstrap
