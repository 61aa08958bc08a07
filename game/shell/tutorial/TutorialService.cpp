/*
 * Builds the tutorial's steps, links them with transitions and drives them from game events. The
 * setters supply the player, input, pedestals, timer and level manager, which must be in place
 * before StartEquipmentTutorial. FixedUpdate then advances the early steps by their conditions, a
 * launched fight stops the machine, and reaching level index 1 resumes it at the stat purchases,
 * which OnStatUpgrade moves along. Step launches are passed on as the service's own events. Two
 * flags decide whether each half may still start, and the save data carries them between sessions.
 */
#include "game/shell/tutorial/TutorialService.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/battle/IBattle.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/tools/Timer.h"
#include "game/shell/tutorial/BuyingItemsState.h"
#include "game/shell/tutorial/CollectResourcesState.h"
#include "game/shell/tutorial/ToCollectResourcesTransition.h"
#include "game/shell/tutorial/ToPrepareBossFightTransition.h"

#include <stdexcept>
#include <string>

namespace Core::Tutorial {

namespace {
constexpr float TimerRestartDelay = 3.0f;
}

TutorialService::TutorialService() = default;
TutorialService::~TutorialService() = default;

void TutorialService::Construct(Engine::DiContainer& container) {
    _container = &container;
    _templates = container.TryResolve<Engine::ObjectTemplates>();
    // A manager given earlier through SetGameLevelsManager is kept. One resolved here only answers
    // level queries, because the event subscriptions are made in that setter.
    if (_gameLevelsManager == nullptr) {
        _gameLevelsManager = container.TryResolve<Levels::GameLevelsManager>();
    }
}

// False without a level manager; the same holds for UpgradeState, which asks for index 1.
bool TutorialService::EquipmentState() const {
    return _gameLevelsManager != nullptr && _gameLevelsManager->CurrentLevelIndex() == 0;
}

bool TutorialService::UpgradeState() const {
    return _gameLevelsManager != nullptr && _gameLevelsManager->CurrentLevelIndex() == 1;
}

TutorialService& TutorialService::SetPlayer(Entities::Player::EquippingPlayer* player) {
    _player = player;
    return *this;
}

TutorialService& TutorialService::SetPlayerInput(Input::IPlayerMovementInput* input) {
    _input = input;
    return *this;
}

TutorialService& TutorialService::SetPedestals(std::vector<Environment::EquipmentItemPedestal*> pedestals) {
    _pedestals = std::move(pedestals);
    return *this;
}

TutorialService& TutorialService::SetTimer(std::weak_ptr<Tools::Timer> timer) {
    _timer = std::move(timer);
    return *this;
}

TutorialService& TutorialService::SetGameLevelsManager(Levels::GameLevelsManager* gameLevelsManager) {
    _gameLevelsManager = gameLevelsManager;
    // One subscription each, however often the first level's scene is entered.
    _levelChanged.Reset();
    _fightLaunched.Reset();
    // Passing null leaves the service detached from level and fight events, as the old
    // subscriptions are already gone.
    if (gameLevelsManager != nullptr) {
        _levelChanged =
            gameLevelsManager->LevelChanged.Subscribe([this](int index) { LevelChangeHandle(index); });
        _fightLaunched = gameLevelsManager->FightLaunched.Subscribe([this] { FightLaunchHandle(); });
    }
    return *this;
}

void TutorialService::StartEquipmentTutorial() {
    // A missing manager gives -1, which passes the level check below and then ends in the
    // exception if the tutorial is still needed.
    const int levelIndex = _gameLevelsManager != nullptr ? _gameLevelsManager->CurrentLevelIndex() : -1;
    Engine::Debug::Log(std::to_string(levelIndex));
    // Tested before the setup check, so a player who no longer needs the tutorial can start a
    // level without the service being fully set up.
    if (levelIndex > 0 || !_needShowEquipmentTutorial) {
        return;
    }
    const std::shared_ptr<Tools::Timer> timer = _timer.lock();
    if (_input == nullptr || _player.Get() == nullptr || _pedestals.empty() || timer == nullptr ||
        _gameLevelsManager == nullptr) {
        throw std::logic_error("Tutorial is not built but you are trying to start it");
    }
    // The timer stays off through the first steps; the launch of the boss preparation step turns
    // it on again.
    timer->SetActive(false);
    InitStateMachine();
}

void TutorialService::InitStateMachine() {
    // The old machine holds plain pointers to the steps, so it must exit them before the
    // assignments below destroy them.
    DisposeStateMachine();
    Entities::Player::EquippingPlayer* player = _player.Get();

    _dragPointerState = std::make_unique<TutorialState>();
    _collectResourcesState =
        std::make_unique<CollectResourcesState>(player->ResourcesBackpack(), RequireResources);
    _buyItemState = std::make_unique<BuyingItemsState>(_templates, TutorialArrowTemplate, _container,
                                                       _pedestals, GetTransform());
    _prepareBossFightState = std::make_unique<TutorialState>();
    _firstStatBuyState = std::make_unique<TutorialState>();
    _secondStatBuyState = std::make_unique<TutorialState>();
    _thirdStatBuyState = std::make_unique<TutorialState>();
    _finishState = std::make_unique<TutorialState>();

    // Handlers are attached before the machine exists because its constructor enters the drag step
    // at once, and a launch raised there would otherwise go unheard.
    _stateEvents += _dragPointerState->Launched.Subscribe([this] { OnDragPointerShow.Raise(); });
    _stateEvents += _collectResourcesState->Launched.Subscribe([this] { OnCollectResourcesShow.Raise(); });
    _stateEvents += _collectResourcesState->RemainingResourcesChanged.Subscribe(
        [this](int remaining) { OnRemainingResourcesChanged.Raise(remaining); });
    _stateEvents += _buyItemState->Launched.Subscribe([this] { OnBuyItemShow.Raise(); });
    _stateEvents += _prepareBossFightState->Launched.Subscribe([this] {
        // The timer is held weakly and may be gone by now; the step is announced either way.
        if (const std::shared_ptr<Tools::Timer> timer = _timer.lock()) {
            timer->SetActiveWithDelay(true, TimerRestartDelay);
        }
        OnPrepareBossFightShow.Raise();
    });
    _stateEvents += _firstStatBuyState->Launched.Subscribe([this] {
        _needShowUpgradesTutorial = false;
        OnFirstStatUpgradeShow.Raise();
    });
    _stateEvents += _secondStatBuyState->Launched.Subscribe([this] { OnSecondStatUpgradeShow.Raise(); });
    _stateEvents += _thirdStatBuyState->Launched.Subscribe([this] { OnThirdStatUpgradeShow.Raise(); });
    _stateEvents += _finishState->Launched.Subscribe([this] { OnUpgradeStatsTutorialFinished.Raise(); });

    // Kept in a member, unlike the other transitions, because its input subscription has to be
    // dropped explicitly in DisposeStateMachine.
    _toCollectResources =
        std::make_shared<ToCollectResourcesTransition>(_collectResourcesState.get(), *_input);
    _dragPointerState->AddTransition(_toCollectResources);
    // One transition serves both the collecting and the buying step, so a player who already wears
    // an item while collecting skips the buying step.
    auto toPrepareBossFight =
        std::make_shared<ToPrepareBossFightTransition>(_prepareBossFightState.get(), player->ItemsBackpack());
    _collectResourcesState->AddTransition(toPrepareBossFight);
    _buyItemState->AddTransition(toPrepareBossFight);
    // The stat steps never advance in Update; only the forced move in OnStatUpgrade takes them
    // from the first to the second, the third and the finish.
    _firstStatBuyState->AddTransition(
        std::make_shared<Tools::States::FalseTransition>(_secondStatBuyState.get()));
    _secondStatBuyState->AddTransition(
        std::make_shared<Tools::States::FalseTransition>(_thirdStatBuyState.get()));
    _thirdStatBuyState->AddTransition(std::make_shared<Tools::States::FalseTransition>(_finishState.get()));

    // The preparation step has no transition, so the machine rests there until
    // StartStatsUpgradeTutorial jumps to the first stat step. The steps must be in this list for
    // GoToState to accept them.
    _stateMachine = std::make_unique<Tools::States::DefaultStateMachine>(
        std::vector<Tools::States::State*>{_dragPointerState.get(), _collectResourcesState.get(),
                                           _buyItemState.get(), _prepareBossFightState.get(),
                                           _firstStatBuyState.get(), _secondStatBuyState.get(),
                                           _thirdStatBuyState.get(), _finishState.get()},
        _dragPointerState.get());
}

void TutorialService::DisposeStateMachine() {
    if (_stateMachine) {
        // Exiting every step takes down the arrows and the backpack's handler.
        _stateMachine->Dispose();
        _stateMachine.reset();
    }
    // Cleared after the machine has exited its steps, so anything a step raises while leaving is
    // still passed on.
    _stateEvents.Clear();
    if (_toCollectResources) {
        _toCollectResources->Dispose();
        _toCollectResources.reset();
    }
}

void TutorialService::FixedUpdate() {
    if (_stateMachine) {
        _stateMachine->Update();
    }
}

// Forces the first transition of whichever step is active, not only a stat step: a call during the
// drag step moves on to collecting. While the machine is stopped the call changes nothing.
void TutorialService::OnStatUpgrade() {
    if (_stateMachine) {
        _stateMachine->TryToNextState();
    }
}

void TutorialService::StartStatsUpgradeTutorial() {
    if (!_needShowUpgradesTutorial || !_stateMachine) {
        return;
    }
    // Must come before GoToState, which does nothing on a machine that a launched fight has
    // stopped.
    _stateMachine->ContinueMachine();
    _stateMachine->GoToState(_firstStatBuyState.get());
    _needShowUpgradesTutorial = false;
}

// Index 1 starts the stat steps and ends the equipment half; higher indices only end the equipment
// half, and index 0 changes nothing.
void TutorialService::LevelChangeHandle(int levelIndex) {
    if (levelIndex == 1) {
        StartStatsUpgradeTutorial();
        _needShowEquipmentTutorial = false;
    } else if (levelIndex >= 2) {
        _needShowEquipmentTutorial = false;
    }
}

void TutorialService::FightLaunchHandle() {
    Engine::Debug::Log("Stop machine");
    if (_stateMachine) {
        // Stopped but not disposed, so that the same machine and its steps can be resumed for the
        // stat purchases.
        _stateMachine->StopMachine();
    }
}

TutorialService& TutorialService::SetBattle(Battles::IBattle* battle) {
    // Drops the handlers of the previous battle, so only the latest one reports its end; null just
    // detaches.
    _battleEnds.Clear();
    if (battle != nullptr) {
        _battleEnds += battle->PlayerLost().Subscribe([this] { BattleFinishHandle(); });
        _battleEnds += battle->PlayerWon().Subscribe([this] { BattleFinishHandle(); });
    }
    return *this;
}

// Winning and losing count alike. This only prevents a later start; a machine that already exists
// is left as it is.
void TutorialService::BattleFinishHandle() {
    _needShowEquipmentTutorial = false;
}

// One saved flag restores both halves: with FirstEnter false, neither the equipment steps nor the
// stat steps will start.
void TutorialService::ReadSave(const Save::PlayerSaveData& saveData) {
    _needShowEquipmentTutorial = saveData.FirstEnter;
    _needShowUpgradesTutorial = saveData.FirstEnter;
}

void TutorialService::WriteSave(Save::PlayerSaveData& saveData) {
    // Only the equipment flag is written, so once a battle has ended the save reads back as false
    // for both halves.
    saveData.FirstEnter = _needShowEquipmentTutorial;
}

// Detaches from the level manager and the battle first, so none of their events can reach the
// service while its steps are being taken down.
void TutorialService::Dispose() {
    _levelChanged.Reset();
    _fightLaunched.Reset();
    _battleEnds.Clear();
    DisposeStateMachine();
}

} // namespace Core::Tutorial
