#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/PlayerSaveData.h"
#include "game/shell/tools/states/DefaultStateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ObjectTemplates;
}
namespace Core::Battles {
class IBattle;
}
namespace Core::Environment {
class EquipmentItemPedestal;
}
namespace Core::Input {
class IPlayerMovementInput;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace Tools {
class Timer;
}

namespace Core::Tutorial {

class BuyingItemsState;
class CollectResourcesState;
class ToCollectResourcesTransition;
class ToPrepareBossFightTransition;
class TutorialState;

/// The guided first two levels, as one state machine that raises an event per step for the
/// overlays. On the first level (index 0): drag the joystick, collect 50 money, buy an item, get
/// ready for the fight; the stage timer stands still until 3 s after that last step begins. On the
/// second level (index 1): three stat upgrades in the menu. It keeps in the player record whether
/// the tutorials are still due ("FirstEnter"), and lives as long as the application.
class TutorialService : public Engine::Component,
                        public Save::ISaveReader<Save::PlayerSaveData>,
                        public Save::ISaveWriter<Save::PlayerSaveData> {
public:
    static constexpr int RequireResources = 50;
    /// The object template of the arrows shown over marked pedestals.
    static constexpr const char* TutorialArrowTemplate = "TutorialArrow";

    Engine::Event<> OnDragPointerShow;
    Engine::Event<> OnCollectResourcesShow;
    Engine::Event<> OnBuyItemShow;
    Engine::Event<> OnPrepareBossFightShow;
    Engine::Event<> OnFirstStatUpgradeShow;
    Engine::Event<> OnSecondStatUpgradeShow;
    Engine::Event<> OnThirdStatUpgradeShow;
    Engine::Event<> OnUpgradeStatsTutorialFinished;
    /// The money still to collect in the collecting step, never below 0.
    Engine::Event<int> OnRemainingResourcesChanged;

    TutorialService();
    ~TutorialService() override;

    /// Whether the equipping tutorial of the first level is still to be shown.
    [[nodiscard]] bool NeedShowEquipmentTutorial() const { return _needShowEquipmentTutorial; }
    /// Whether the stat-upgrade tutorial of the second level is still to be shown.
    [[nodiscard]] bool NeedShowUpgradesTutorial() const { return _needShowUpgradesTutorial; }
    /// True on the first level, where the equipping tutorial belongs.
    [[nodiscard]] bool EquipmentState() const;
    /// True on the second level, where the stat-upgrade tutorial belongs.
    [[nodiscard]] bool UpgradeState() const;

    // The equipping scene's collaborators; each returns the service so the calls chain. The level
    // manager's LevelChanged and FightLaunched are listened to from then on.
    TutorialService& SetPlayer(Entities::Player::EquippingPlayer* player);
    TutorialService& SetPlayerInput(Input::IPlayerMovementInput* input);
    TutorialService& SetPedestals(std::vector<Environment::EquipmentItemPedestal*> pedestals);
    TutorialService& SetTimer(std::weak_ptr<Tools::Timer> timer);
    TutorialService& SetGameLevelsManager(Levels::GameLevelsManager* gameLevelsManager);

    /// On the first level while the tutorial is due: stops the stage timer and starts the machine in
    /// its first step (OnDragPointerShow). A machine of an earlier visit of the level is disposed
    /// first. Throws std::logic_error when a collaborator is missing.
    void StartEquipmentTutorial();
    /// The stat-upgrade overlay's call after each tutorial upgrade: moves on to the next step.
    void OnStatUpgrade();
    /// The fight scene's battle, whose end (won or lost) closes the equipping tutorial; the one
    /// before is let go. Null lets go of the battle.
    TutorialService& SetBattle(Battles::IBattle* battle);
    /// The end of a battle: the equipping tutorial is over.
    void BattleFinishHandle();

    /// Both flags from FirstEnter.
    void ReadSave(const Save::PlayerSaveData& saveData) override;
    /// FirstEnter from the equipping tutorial's flag.
    void WriteSave(Save::PlayerSaveData& saveData) override;

    /// Stops listening to everything and disposes the machine (its steps are exited).
    void Dispose();

    [[nodiscard]] const Tools::States::DefaultStateMachine* StateMachine() const {
        return _stateMachine.get();
    }

protected:
    void Construct(Engine::DiContainer& container) override;
    void FixedUpdate() override;
    void OnDestroy() override { Dispose(); }

private:
    void InitStateMachine();
    void DisposeStateMachine();
    void StartStatsUpgradeTutorial();
    void LevelChangeHandle(int levelIndex);
    void FightLaunchHandle();

    bool _needShowEquipmentTutorial = false;
    bool _needShowUpgradesTutorial = false;

    Engine::DiContainer* _container = nullptr;
    const Engine::ObjectTemplates* _templates = nullptr;
    Engine::Ref<Entities::Player::EquippingPlayer> _player;
    Input::IPlayerMovementInput* _input = nullptr;
    std::vector<Environment::EquipmentItemPedestal*> _pedestals;
    std::weak_ptr<Tools::Timer> _timer; // the equipping scene's
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    Engine::Subscription _levelChanged;
    Engine::Subscription _fightLaunched;
    Engine::SubscriptionBag _battleEnds;

    std::unique_ptr<TutorialState> _dragPointerState;
    std::unique_ptr<CollectResourcesState> _collectResourcesState;
    std::unique_ptr<BuyingItemsState> _buyItemState;
    std::unique_ptr<TutorialState> _prepareBossFightState;
    std::unique_ptr<TutorialState> _firstStatBuyState;
    std::unique_ptr<TutorialState> _secondStatBuyState;
    std::unique_ptr<TutorialState> _thirdStatBuyState;
    std::unique_ptr<TutorialState> _finishState;
    std::shared_ptr<ToCollectResourcesTransition> _toCollectResources;
    std::unique_ptr<Tools::States::DefaultStateMachine> _stateMachine;
    Engine::SubscriptionBag _stateEvents;
};

} // namespace Core::Tutorial
