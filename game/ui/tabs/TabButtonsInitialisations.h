#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/tabs/TabButtonsConfig.h"
#include "game/ui/tabs/TabButtonsManager.h"

#include <memory>
#include <vector>

namespace Orvelle::Core::Ui {
class UiManager;
}

namespace UI::Tabs {

class ScreenTab;
class TabButton;

/// The menu's footer: button i shows screen tab i (hiding the others), the home button is
/// selected at start, locked buttons stay locked. Two entry points serve buttons of the menu:
/// ShowHeroes selects the heroes button, ShowLeaderboard opens the leaderboard to look at.
class TabButtonsInitialisations final : public Engine::Component {
public:
    void Init(Orvelle::Core::Ui::UiManager* gameUIManager);
    void ShowHeroes();
    /// Selects the home button, as a tap on it would (a screen tab closing itself goes home).
    void ShowHome();
    /// Opens "LeaderBoard" over the menu only to look at: no points are added, no prize is paid and
    /// the level is not left (the leaderboard after a won level is the reward panel's).
    void ShowLeaderboard();

    [[nodiscard]] const std::vector<TabButton*>& Buttons() const { return _battleTabButton; }
    [[nodiscard]] const std::vector<ScreenTab*>& ScreenTabs() const { return _screenTabs; }

    // Authoring. The two lists have the same length; a missing tab leaves its button without a
    // screen (logged).
    void Add(TabButton* button, ScreenTab* tab) {
        _battleTabButton.push_back(button);
        _screenTabs.push_back(tab);
    }
    void SetConfig(const TabButtonsConfig& config) { _tabButtonsConfig = config; }

protected:
    void OnDestroy() override;

private:
    void ShowTab(size_t index);

    std::vector<TabButton*> _battleTabButton;
    std::vector<ScreenTab*> _screenTabs;
    TabButtonsConfig _tabButtonsConfig;
    std::unique_ptr<TabButtonsManager> _tabButtonsManager;
    Orvelle::Core::Ui::UiManager* _gameUIManager = nullptr;
};

} // namespace UI::Tabs
