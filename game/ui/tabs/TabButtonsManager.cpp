/*
 * Subscribes to the click of each footer button and, on a click, walks the list once to move the
 * selection.
 */
#include "game/ui/tabs/TabButtonsManager.h"

#include "game/ui/tabs/TabButton.h"

namespace UI::Tabs {

void TabButtonsManager::Init() {
    // Dropping the old subscriptions first keeps a repeated Init from running a button's action
    // twice per click.
    _subscriptions.Clear();
    for (TabButton* button : _tabButtons) {
        _subscriptions +=
            button->OnClick.Subscribe([this](TabButton& clicked) { OnTabButtonSelected(clicked); });
    }
}

void TabButtonsManager::OnTabButtonSelected(TabButton& clicked) {
    for (TabButton* button : _tabButtons) {
        if (button->State() == TabButtonState::Locked) {
            continue;
        }
        if (button == &clicked) {
            button->SetActive();
            button->RunAction();
        } else {
            button->SetNonActive();
        }
    }
}

} // namespace UI::Tabs
