#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/bars/GameBarIcons.h"
#include "game/ui/bars/GameBars.h"
#include "game/ui/hud/HomeButtonSwitcher.h"
#include "game/ui/hud/TimerView.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/tutorial/gameplay/TutorialUI.h"

#include <memory>
#include <optional>

namespace Core::Levels {
class GameLevelsManager;
}

namespace UI::Panels {

/// "GameEquipment", the HUD of the equipping stage: the countdown (TimerView), the hero's stat bars
/// against the opponent's, a home button that restarts the level after an interstitial and a
/// settings button.
///
/// Opened with a PrepareGameEquipmentData as the level loads: the home button is hidden, the
/// stage's full length shows, both countdowns (the stage's and the extra time) drive the display,
/// and a change of the hero's timer stat (a menu upgrade) changes the stage's length. Then
/// re-initialised with a ForceGameEquipmentData when the stage starts: the home button fades in
/// and the bars follow the hero's live stats. On the first level, while the equipping tutorial is
/// due, the tutorial's hints show over the stage.
class GameEquipmentPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    /// Input off, a light haptic and the tap sound, "restart_event_" + level number to analytics,
    /// the restart interstitial; once it is over the level reloads, and the HUD hides when the
    /// curtain has closed.
    void HomeButtonClick();
    /// A light haptic and the tap sound, then "Settings" over the HUD.
    void SettingsButtonClick();
    /// Shows `currentGameTime` in whole seconds.
    void OnTimerChangeValue(float currentGameTime);
    /// The hero's timer stat changed: the stage's length becomes `maxGameTime`, shown at once.
    void StartTimeWasChanged(float rawValue, float delta, float maxGameTime);
    /// Publishes this HUD's bars as the application's GameBars, replacing any earlier ones.
    void BindGameBar();
    /// The timer's call once the tutorial's last hint has gone.
    void ShowTutorialTimer();

    static void BuildScene();

    [[nodiscard]] Hud::TimerView* TimerView() const { return _view.Get(); }
    [[nodiscard]] Bars::GameBars* GameBars() const { return _gameBars.Get(); }
    [[nodiscard]] Engine::Button* HomeButton() const { return _homeButton.Get(); }
    [[nodiscard]] Engine::Button* SettingsButton() const { return _settingsButton.Get(); }
    [[nodiscard]] UI::Tutorial::GamePlay::TutorialUI* TutorialUI() const { return _tutorialUI.Get(); }

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnDestroy() override;

private:
    Engine::Ref<Hud::TimerView> _view;
    Engine::Ref<Bars::GameBars> _gameBars;
    Engine::Ref<Bars::GameBarIcons> _gameBarIcons;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<UI::Tutorial::GamePlay::TutorialUI> _tutorialUI;
    std::shared_ptr<PrepareGameEquipmentData> _prepareGameEquipmentData;
    Core::Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    std::optional<Hud::HomeButtonSwitcher> _homeButtonSwitcher;
    Engine::SubscriptionBag _prepared;
    Engine::Subscription _homeClicked;
    Engine::Subscription _settingsClicked;
    bool _restarting = false;
};

} // namespace UI::Panels
