/*
 * Waits for one of three signals in the equipping stage: the stage timer, the additional timer or
 * the boss door. The last two lead straight to GoToBossFight; the stage timer goes through
 * TryShowExtraTimePanel, which may show a panel whose Skip ends the stage and whose Reward starts
 * the additional timer.
 */
#include "game/gameplay/stage/EquipmentStageObserver.h"

#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/tools/Timer.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

namespace Core::Stage {

EquipmentStageObserver::EquipmentStageObserver(Tools::Timer& timer, Tools::Timer& additionalTimer,
                                               Engine::Event<>* bossDoorEntered,
                                               std::function<void()> onFinishStage,
                                               UI::Panels::GameUIManager& gameUIManager,
                                               Pause::IPauseService& pauseService, Backpack backpack)
    : _additionalTimer(&additionalTimer), _onFinishStage(std::move(onFinishStage)),
      _gameUIManager(&gameUIManager), _pauseService(&pauseService), _backpack(std::move(backpack)) {
    _subscriptions += additionalTimer.Complete.Subscribe([this] { GoToBossFight(); });
    _subscriptions += timer.Complete.Subscribe([this] { TryShowExtraTimePanel(); });
    // The door is optional: a stage without one passes null.
    if (bossDoorEntered != nullptr) {
        _subscriptions += bossDoorEntered->Subscribe([this] { GoToBossFight(); });
    }
}

void EquipmentStageObserver::TryShowExtraTimePanel() {
    Levels::GameLevelsManager& levels = _gameUIManager->GameLevelsManager();
    const bool bonus = dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(
                           levels.CurrentLevel().FightModeConfig()) != nullptr;
    // A missing callback counts as no money and a visible counter, so it gives no reason for an
    // offer.
    const int money = _backpack.MoneyCount ? _backpack.MoneyCount() : 0;
    const bool counterEnabled = _backpack.CounterEnabled ? _backpack.CounterEnabled() : true;
    // The index starts at 0, so index 1 is level 2. With the limit at 25 the test is money > 24:
    // 25 is enough, 24 is not.
    const bool offer = bonus || (levels.CurrentLevelIndex() + 1 >= 2 &&
                                 (money > MAX_RESOURCES_FOR_SHOW_EXTRA_TIME - 1 || !counterEnabled));
    if (!offer) {
        GoToBossFight();
        return;
    }
    auto data = std::make_shared<UI::Panels::ExtraTimeUIData>();
    data->AdditionalTime = _additionalTimer->MaxTime();
    // Both lambdas hold this, so the observer must live for as long as the panel can call them.
    data->Skip = [this] { GoToBossFight(); };
    data->Reward = [this] { LaunchTimer(); };
    data->PauseService = _pauseService;
    _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::ExtraTime, false, data);
}

void EquipmentStageObserver::GoToBossFight() {
    // A second way out (the extra time after the door, a second door contact) is ignored.
    if (_finished || !_onFinishStage) {
        return;
    }
    // Set before the call, so a finish action that leads back here does not run twice.
    _finished = true;
    _onFinishStage();
}

void EquipmentStageObserver::LaunchTimer() {
    _additionalTimer->Launch();
}

} // namespace Core::Stage
