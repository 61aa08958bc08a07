#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace Tools {
class Timer;
}
namespace UI::Panels {
class GameUIManager;
}
namespace Core::Pause {
class IPauseService;
}

namespace Core::Stage {

/// Decides when the equipping stage ends. When the stage timer runs out it offers extra time (the
/// "ExtraTime" panel) on a bonus level, or from level 2 on when the hero carries at least
/// MAX_RESOURCES_FOR_SHOW_EXTRA_TIME money or is paying at a pedestal; else, and when the extra
/// time runs out or the offer is refused, it calls the finish action. The finish action runs once.
class EquipmentStageObserver {
public:
    static constexpr int MAX_RESOURCES_FOR_SHOW_EXTRA_TIME = 25;

    /// What the observer reads of the hero's carried money: the amount, and whether the counter
    /// above the hero shows (it does not while the hero pays at a pedestal).
    struct Backpack {
        std::function<int()> MoneyCount;
        std::function<bool()> CounterEnabled;
    };

    EquipmentStageObserver(Tools::Timer& timer, Tools::Timer& additionalTimer,
                           Engine::Event<>* bossDoorEntered, std::function<void()> onFinishStage,
                           UI::Panels::GameUIManager& gameUIManager, Pause::IPauseService& pauseService,
                           Backpack backpack);
    EquipmentStageObserver(const EquipmentStageObserver&) = delete;
    EquipmentStageObserver& operator=(const EquipmentStageObserver&) = delete;

    /// The stage timer's completion.
    void TryShowExtraTimePanel();
    void GoToBossFight();
    /// Starts the extra time.
    void LaunchTimer();
    void Dispose() { _subscriptions.Clear(); }

private:
    Tools::Timer* _additionalTimer;
    std::function<void()> _onFinishStage;
    UI::Panels::GameUIManager* _gameUIManager;
    Pause::IPauseService* _pauseService;
    Backpack _backpack;
    Engine::SubscriptionBag _subscriptions;
    bool _finished = false;
};

} // namespace Core::Stage
