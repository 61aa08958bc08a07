#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/gameplay/battle/Battle.h"
#include "game/gameplay/battle/BattleFinishHandlers.h"
#include "game/gameplay/camera/PlayerCamera.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/spawners/ArenaMonstersSpawner.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/SceneBootstrap.h"
#include "game/ui/panels/FightUIPanelFactory.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>
#include <string>

namespace Engine {
class Scene;
class Transform;
} // namespace Engine
namespace Core::Visual {
class IFogService;
}
namespace Core::Entities {
class Entity;
class PlayerShareDataProvider;
} // namespace Core::Entities
namespace Core::Entities::Player {
class BossFightingPlayer;
class Player;
} // namespace Core::Entities::Player
namespace Core::Input {
class IPlayerMovementInput;
}
namespace Core::CameraRig {
class PlayerCamera;
}
namespace Core::Tutorial {
class TutorialService;
}
namespace UI::Panels {
class FightUIPanelFactory;
}

namespace Core::Bootstrap {

/// The shared root of the two turn-based fight scenes. Init: the base's work, the fight platform
/// under the view port, then the fight HUD through FightUIPanelFactory. Once the HUD has loaded,
/// the battle is made with the HUD's published gauge ("ImpactScale") and tap area ("ClickArea"),
/// started, and given the level's finish handler. Its delays run on a runner of this scene, so
/// leaving the scene ends them; Dispose ends the battle and the handler. Its scene becomes the
/// engine's active scene when it is initialised; from its first frame it waits for that, then
/// applies its fog once.
class FightSceneBootstrap : public SceneBootstrap {
public:
    void Init() override;
    void Dispose() override;
    /// Applies the fight's fog; each kind picks its own from the current visual setting.
    virtual void InitFog() = 0;

    [[nodiscard]] bool IsHudLoaded() const { return _hudLoaded; }
    [[nodiscard]] Entities::Entity* Enemy() const { return _entity.Get(); }
    [[nodiscard]] Entities::Player::BossFightingPlayer* Player() const { return _player.Get(); }
    /// The duel and its finish handler once the HUD has loaded; null before.
    [[nodiscard]] Battles::Battle* Battle() const { return _battle.get(); }
    [[nodiscard]] Battles::BattleFinishHandlerBase* FinishHandler() const { return _finishHandler.get(); }
    /// The fight's temporary wallet, which only the bonus boss's money fills.
    [[nodiscard]] Meta::Wallet* TempWallet() const { return _tempWallet.get(); }
    void SetFightPlatformViewPort(Engine::Transform* viewPort) { _fightPlatformViewPort = viewPort; }

protected:
    void Construct(Engine::DiContainer& container) override;
    void Start() override;
    /// The kind's enemy, resolved from the scene container.
    [[nodiscard]] virtual Entities::Entity* ResolveEnemy(Engine::DiContainer& container) = 0;

    Visual::IFogService* _fogService = nullptr;
    Engine::Ref<Entities::Player::BossFightingPlayer> _player;
    Tutorial::TutorialService* _tutorialService = nullptr;

private:
    Engine::Task<void> WaitForActiveScene();
    void StartBattle();

    Engine::Ref<Engine::Transform> _fightPlatformViewPort;
    Engine::Ref<Entities::Entity> _entity;
    std::unique_ptr<Meta::Wallet> _tempWallet;
    std::unique_ptr<UI::Panels::FightUIPanelFactory> _panelFactory;
    IRoutineRunner* _battleRoutines = nullptr;
    std::unique_ptr<Battles::Battle> _battle;
    std::unique_ptr<Battles::BattleFinishHandlerBase> _finishHandler;
    bool _hudLoaded = false;
};

/// The root of "BossFightScene" (boss and bonus-boss levels).
class BossFightSceneBootstrapper final : public FightSceneBootstrap {
public:
    /// The current visual setting's FogSettingsBoss.
    void InitFog() override;
    static void BuildScene(Engine::Scene& scene);

protected:
    Entities::Entity* ResolveEnemy(Engine::DiContainer& container) override;
};

/// The root of "AIFightScene".
class AIBossPlayerFightSceneBootstrapper final : public FightSceneBootstrap {
public:
    /// The current visual setting's FogSettingsAIBoss.
    void InitFog() override;
    static void BuildScene(Engine::Scene& scene);

protected:
    Entities::Entity* ResolveEnemy(Engine::DiContainer& container) override;
};

/// The root of "ArenaFightScene". Init: the base's work; the hero from the stage's record with the
/// meta speed, under the player's control; the level's monsters made by the spawner (the first one
/// comes in at once); "ArenaFightUI", closing the other panels. Once that HUD has loaded the camera
/// follows the hero. The last monster's death opens "AfterLevelReward" with the win money, the
/// hero's death "AfterLevelRewardLose" with the loss money; whichever comes first is the outcome.
class ArenaFightSceneBootstrapper final : public SceneBootstrap {
public:
    void Init() override;
    /// Removes both subscriptions.
    void Dispose() override;

    /// The hero died: the loss reward, closing the other panels.
    void PlayerLoseHandle();
    /// Every monster died: the win reward, closing the other panels.
    void PlayerWinHandle();

    [[nodiscard]] bool IsHudLoaded() const { return _hudLoaded; }
    void SetCamera(CameraRig::PlayerCamera* camera);
    void SetSpawner(Spawners::ArenaMonstersSpawner* spawner) { _spawner = spawner; }
    [[nodiscard]] Spawners::ArenaMonstersSpawner* Spawner() const { return _spawner.Get(); }
    /// The reward panel the outcome opened and its record; empty before the end.
    [[nodiscard]] const std::string& ShownPanel() const { return _shownPanel; }
    [[nodiscard]] const std::shared_ptr<UI::Panels::AfterLevelRewardData>& ShownRecord() const {
        return _shownRecord;
    }
    static void BuildScene(Engine::Scene& scene);

protected:
    void Construct(Engine::DiContainer& container) override;

private:
    Engine::Ref<CameraRig::PlayerCamera> _camera;
    Engine::Ref<Entities::Player::Player> _player;
    std::shared_ptr<Entities::PlayerShareDataProvider> _playerShareDataProvider;
    Input::IPlayerMovementInput* _playerMovementInput = nullptr;
    Engine::DiContainer* _container = nullptr;
    Engine::Ref<Spawners::ArenaMonstersSpawner> _spawner;
    std::unique_ptr<Spawners::ArenaMonstersSpawner::ArenaMonstersSpawnerHandler> _spawnerHandler;
    IRoutineRunner* _arenaRoutines = nullptr;
    Engine::Subscription _sceneLoaded;
    Engine::Subscription _playerDied;
    Engine::Subscription _allMonstersKilled;
    std::string _shownPanel;
    std::shared_ptr<UI::Panels::AfterLevelRewardData> _shownRecord;
    bool _hudLoaded = false;
};

} // namespace Core::Bootstrap
