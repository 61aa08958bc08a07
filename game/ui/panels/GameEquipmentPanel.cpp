/*
 * Runs the stage HUD with its timer, stat bars, tutorial overlay and home and settings buttons.
 * BuildScene creates the objects and wires them to the panel; OnInit then fills them from one of
 * two records. A prepare record sets up a stage: it hides the home button, subscribes to the
 * timers and the hero's timer stat, and may start the tutorial. A force record shows the home
 * button and swaps the bars' stats, leaving those subscriptions in place. They share one group,
 * cleared at the next prepare record and on destruction.
 */
#include "game/ui/panels/GameEquipmentPanel.h"

#include "engine/assets/Assets.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiManager.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/TimerSecondsStat.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/shell/tools/Timer.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/tutorial/TutorialTexts.h"

namespace UI::Panels {

namespace {

void TapFeedback() {
    Engine::Haptics::ImpactLight();
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
}

} // namespace

void GameEquipmentPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    if (auto* manager = dynamic_cast<GameUIManager*>(UIManager)) {
        _gameLevelsManager = &manager->GameLevelsManager();
    }
    // The switcher is rebuilt around the home button on each OnInit, before either branch below
    // uses it.
    _homeButtonSwitcher.emplace(_homeButton.Get());
    BindGameBar();
    if (auto prepare = std::dynamic_pointer_cast<PrepareGameEquipmentData>(data)) {
        _homeButtonSwitcher->ForceHide();
        // A prepare record is what allows the next restart; a force record leaves the flag as it
        // is.
        _restarting = false;
        _prepareGameEquipmentData = prepare;
        // Subscriptions from the previous record are dropped before new ones are made. Otherwise
        // an earlier stage's timer could go on writing to the same view.
        _prepared.Clear();
        if (Bars::GameBars* bars = _gameBars.Get();
            bars != nullptr && prepare->PlayerStats && prepare->EnemyStats) {
            bars->Init(prepare->PlayerStats, prepare->EnemyStats, prepare->IsBonusBoss);
        }
        if (Bars::GameBarIcons* icons = _gameBarIcons.Get()) {
            icons->Init(prepare->PlayerIcon, prepare->BossIcon);
        }
        if (prepare->Timer != nullptr) {
            // The full time is shown at once, since the subscription below reports only later
            // changes.
            OnTimerChangeValue(prepare->Timer->MaxTime());
            _prepared += prepare->Timer->CurrentTime.OnValueChanged().Subscribe(
                [this](float seconds) { OnTimerChangeValue(seconds); });
        }
        if (prepare->AdditionalTimer != nullptr) {
            // Both timers write to the same view, so it shows whichever changed last.
            _prepared += prepare->AdditionalTimer->CurrentTime.OnValueChanged().Subscribe(
                [this](float seconds) { OnTimerChangeValue(seconds); });
        }
        if (prepare->PlayerMetaStatsService != nullptr &&
            prepare->PlayerMetaStatsService->Stats().TimerSeconds) {
            // The hero's timer stat can change while the panel is open, for instance from 30 to 35
            // seconds; StartTimeWasChanged then carries the new maximum to the stage timer and the
            // view.
            _prepared += prepare->PlayerMetaStatsService->Stats().TimerSeconds->ValueChanged().Subscribe(
                [this](float raw, float delta, float max) { StartTimeWasChanged(raw, delta, max); });
        }
        Core::Tutorial::TutorialService* tutorial = prepare->TutorialService;
        // The checks run left to right: the service is asked whether the tutorial needs showing
        // only if it exists and its equipment state is on.
        const bool tutorialDue =
            tutorial != nullptr && tutorial->EquipmentState() && tutorial->NeedShowEquipmentTutorial();
        if (Hud::TimerView* view = _view.Get()) {
            view->IsTutorial = tutorialDue;
        }
        if (auto* overlay = _tutorialUI.Get(); overlay != nullptr && tutorialDue) {
            // The overlay gets its service and callback before it starts. The callback pulses the
            // timer through ShowTutorialTimer.
            overlay->Init(*tutorial, [this] { ShowTutorialTimer(); });
            overlay->StartTutorial();
        } else if (overlay != nullptr) {
            // An overlay left from an earlier stage is switched off when no tutorial is due.
            overlay->DisableTutorial();
        }
    } else if (auto force = std::dynamic_pointer_cast<ForceGameEquipmentData>(data)) {
        _homeButtonSwitcher->ShowSmooth();
        if (Bars::GameBars* bars = _gameBars.Get();
            bars != nullptr && force->PlayerStats && force->EnemyStats) {
            // The bars were set up by the prepare record, so here they get new stats through
            // UpdateStats and not a second Init.
            bars->UpdateStats(force->PlayerStats, force->EnemyStats);
        }
    }
    EnableRaycast();
}

// The handlers capture this, and the timers and stats belong to others, so the group is cleared
// before the base class tears the panel down.
void GameEquipmentPanel::OnDestroy() {
    _prepared.Clear();
    UiPanelBase::OnDestroy();
}

void GameEquipmentPanel::OnTimerChangeValue(float currentGameTime) {
    if (Hud::TimerView* view = _view.Get()) {
        // The fraction is cut off, not rounded: 12.9 seconds shows as 12.
        view->SetSeconds(Engine::Mathf::TruncToInt(currentGameTime));
    }
}

void GameEquipmentPanel::StartTimeWasChanged(float /*rawValue*/, float /*delta*/, float maxGameTime) {
    // Without a prepare record and its timer there is no maximum to change.
    if (!_prepareGameEquipmentData || _prepareGameEquipmentData->Timer == nullptr) {
        return;
    }
    // A level with a fixed stage length keeps it whatever the hero's timer stat says.
    if (_gameLevelsManager != nullptr && _gameLevelsManager->CurrentLevel().IsPersistentTimer()) {
        return;
    }
    // The timer takes the new maximum first, then the view is set to that maximum, not to the time
    // remaining.
    _prepareGameEquipmentData->Timer->UpdateMaxTime(maxGameTime);
    OnTimerChangeValue(maxGameTime);
}

void GameEquipmentPanel::ShowTutorialTimer() {
    if (Hud::TimerView* view = _view.Get()) {
        view->Pulse();
    }
}

void GameEquipmentPanel::HomeButtonClick() {
    // One restart per stage, however the button is reached.
    if (_restarting) {
        return;
    }
    _restarting = true;
    DisableRaycast();
    TapFeedback();
    if (_gameLevelsManager == nullptr) {
        return;
    }
    Core::Ads::GameAnalytics::AnalyticsRestartLevel(_gameLevelsManager->CurrentLevelIndex());
    // The callbacks below may run after this panel is gone, so they capture these two pointers and
    // not this. Both managers must outlive the advert and the reload.
    Core::Levels::GameLevelsManager* levels = _gameLevelsManager;
    Orvelle::Core::Ui::UiManager* manager = UIManager;
    Core::Ads::NimbraAdsManager::LaunchInterstitialRestart([levels, manager] {
        // The reload waits for the advert's callback, and the panel is hidden only from the
        // reload's own callback.
        levels->ReloadThisLevel([manager] {
            if (manager != nullptr) {
                manager->HidePanel(GameScenes::GameEquipment);
            }
        });
    });
}

void GameEquipmentPanel::SettingsButtonClick() {
    TapFeedback();
    if (UIManager != nullptr) {
        UIManager->ShowUiPanel(GameScenes::Settings, false);
    }
}

void GameEquipmentPanel::BindGameBar() {
    Bars::GameBars* bars = _gameBars.Get();
    if (bars == nullptr) {
        return;
    }
    Engine::DiContainer& container = Engine::DiContainer::Application();
    // The old binding is removed first, so that the container gives out this panel's bars and not
    // those of an earlier one. With no bars the method has returned already and the old binding
    // stays.
    container.Unbind<Bars::GameBars>();
    container.Bind<Bars::GameBars>().FromInstance(bars);
}

void GameEquipmentPanel::BuildScene() {
    auto* panel = PanelScene::Create<GameEquipmentPanel>(GameScenes::GameEquipment, 10);
    Engine::Image* pill =
        PanelScene::AddImage(*panel, "TimerBack", {0.5f, 0.935f}, {420, 150},
                             Engine::Color(0.08f, 0.1f, 0.16f, 0.78f), nullptr, "PanelBackground");
    // The outline strips take this as their parent, so their anchors are fractions of the pill:
    // {0.5, 1.0} is the middle of its top edge. Their lengths, 420 and 150, match its sides.
    Engine::Transform* pillRoot = pill->GetTransform();
    std::vector<Engine::Image*> outlines;
    outlines.push_back(PanelScene::AddImage(*panel, "OutlineTop", {0.5f, 1.0f}, {420, 10},
                                            Engine::Color::White(), pillRoot));
    outlines.push_back(PanelScene::AddImage(*panel, "OutlineBottom", {0.5f, 0.0f}, {420, 10},
                                            Engine::Color::White(), pillRoot));
    outlines.push_back(PanelScene::AddImage(*panel, "OutlineLeft", {0.0f, 0.5f}, {10, 150},
                                            Engine::Color::White(), pillRoot));
    outlines.push_back(PanelScene::AddImage(*panel, "OutlineRight", {1.0f, 0.5f}, {10, 150},
                                            Engine::Color::White(), pillRoot));
    for (Engine::Image* outline : outlines) {
        outline->SetColor(Engine::Color(1.0f, 0.3f, 0.25f));
    }
    Engine::Text* timerText =
        PanelScene::AddTextUnder(pillRoot, "Timer", {0.5f, 0.5f}, {400, 140}, 104, Engine::Color::White());
    auto* view = timerText->GetGameObject()->AddComponent<Hud::TimerView>();
    // The view is given the outlines as well as the text, so it can change both.
    view->SetViews(timerText, outlines);
    panel->_view = Engine::Ref<Hud::TimerView>(view);
    // The hero's bars against the opponent's, under the timer.
    Engine::Image* barsBack = PanelScene::AddImage(*panel, "GameBars", {0.5f, 0.82f}, {1080, 160},
                                                   Engine::Color(0.05f, 0.05f, 0.10f, 0.35f));
    Engine::RectTransform* barsRoot = barsBack->GetRectTransform();
    auto* icons = barsRoot->GetGameObject()->AddComponent<Bars::GameBarIcons>();
    auto* bars = barsRoot->GetGameObject()->AddComponent<Bars::GameBars>();
    bars->SetTemplates(barsRoot, Bars::GameBars::DefaultTemplate(Bars::GameBarType::Player),
                       Bars::GameBars::DefaultTemplate(Bars::GameBarType::Boss),
                       Bars::GameBars::DefaultTemplate(Bars::GameBarType::Bonus), icons);
    panel->_gameBars = bars;
    panel->_gameBarIcons = icons;
    Engine::Button* home = PanelScene::AddButton(*panel, "HomeButton", "HOME", {0.12f, 0.935f}, {230, 130},
                                                 Engine::Color(0.9f, 0.3f, 0.3f));
    Engine::Button* settings = PanelScene::AddButton(*panel, "SettingsButton", "SET", {0.88f, 0.935f},
                                                     {230, 130}, Engine::Color(0.3f, 0.45f, 0.9f));
    const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>();
    // A missing asset store or text asset gives null here, and the overlay is then built with
    // default texts.
    const auto* texts = assets != nullptr ? assets->Find<UI::Tutorial::TutorialTexts>("Tutorial") : nullptr;
    panel->_tutorialUI =
        Engine::Ref<UI::Tutorial::GamePlay::TutorialUI>(UI::Tutorial::GamePlay::TutorialUI::Create(
            PanelScene::Content(*panel), texts != nullptr ? *texts : UI::Tutorial::TutorialTexts{}));
    panel->_homeButton = Engine::Ref<Engine::Button>(home);
    panel->_settingsButton = Engine::Ref<Engine::Button>(settings);
    // The handlers hold a plain pointer to the panel, so their subscriptions are stored in the
    // panel itself and must not outlive it.
    panel->_homeClicked = home->OnClick.Subscribe([panel] { panel->HomeButtonClick(); });
    panel->_settingsClicked = settings->OnClick.Subscribe([panel] { panel->SettingsButtonClick(); });
}

} // namespace UI::Panels
