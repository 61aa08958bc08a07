/*
 * Ties footer buttons to screen tabs by position and starts the menu on the home tab. Init gives
 * each button an action that shows the tab of the same index, locks the locked ones, hands the
 * list to a fresh manager and raises the home button's click. The other entry points reuse that
 * click route, so a switch made from code looks like a tap to the listeners.
 */
#include "game/ui/tabs/TabButtonsInitialisations.h"

#include "engine/core/Debug.h"
#include "engine/services/Haptics.h"
#include "framework/ui/UiManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/tabs/ScreenTab.h"
#include "game/ui/tabs/TabButton.h"

namespace UI::Tabs {

void TabButtonsInitialisations::Init(Orvelle::Core::Ui::UiManager* gameUIManager) {
    _gameUIManager = gameUIManager;
    for (size_t i = 0; i < _battleTabButton.size(); ++i) {
        TabButton* button = _battleTabButton[i];
        // The index is captured by value, since the action runs long after the loop. Button 2
        // shows screen tab 2, so both lists must keep the same order.
        button->Init(_tabButtonsConfig, [this, i] { ShowTab(i); });
        if (dynamic_cast<LockedTabButton*>(button) != nullptr) {
            button->SetLocked();
        }
    }
    // Lets Init run again: the old manager is disposed before a new one takes over the same
    // buttons.
    if (_tabButtonsManager) {
        _tabButtonsManager->Dispose();
    }
    _tabButtonsManager = std::make_unique<TabButtonsManager>(_battleTabButton);
    _tabButtonsManager->Init();
    for (TabButton* button : _battleTabButton) {
        if (dynamic_cast<HomeTabButton*>(button) != nullptr) {
            // Raised only after the manager's Init, so that whatever it has set up is in place for
            // this first selection. Raising the event directly also skips the lock check in
            // Select.
            button->OnClick.Raise(*button);
            break;
        }
    }
}

void TabButtonsInitialisations::ShowTab(size_t index) {
    // All tabs are hidden before the index is checked, so a button without a tab leaves none
    // showing: with three tabs, index 3 logs an error on an empty screen.
    for (ScreenTab* tab : _screenTabs) {
        if (tab != nullptr) {
            tab->Disable();
        }
    }
    if (index >= _screenTabs.size() || _screenTabs[index] == nullptr) {
        Engine::Debug::LogError("No screen tab for footer button " + std::to_string(index));
        return;
    }
    // The content is prepared while the tab is still hidden, so the player does not see it change.
    _screenTabs[index]->Init();
    _screenTabs[index]->Enable();
}

void TabButtonsInitialisations::ShowHeroes() {
    // Haptics and sound come before the search, so they play even when no heroes button is in the
    // list.
    Engine::Haptics::ImpactLight();
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
    for (TabButton* button : _battleTabButton) {
        if (dynamic_cast<CharactersTabButton*>(button) != nullptr) {
            button->OnClick.Raise(*button);
            return;
        }
    }
}

void TabButtonsInitialisations::ShowHome() {
    for (TabButton* button : _battleTabButton) {
        if (dynamic_cast<HomeTabButton*>(button) != nullptr) {
            button->OnClick.Raise(*button);
            return;
        }
    }
}

void TabButtonsInitialisations::ShowLeaderboard() {
    if (_gameUIManager == nullptr) {
        return;
    }
    _gameUIManager->ShowUiPanel(Panels::GameScenes::LeaderBoard, false, Panels::LeaderBoardData::ToLookAt());
}

void TabButtonsInitialisations::OnDestroy() {
    // The manager exists only once Init has run, so a component destroyed earlier has nothing to
    // dispose.
    if (_tabButtonsManager) {
        _tabButtonsManager->Dispose();
    }
}

} // namespace UI::Tabs
