#pragma once

#include "engine/core/Event.h"

#include <vector>

namespace UI::Tabs {

class TabButton;

/// Keeps exactly one unlocked footer button selected: the clicked one is set active and runs its
/// action (also when it was selected already), every other unlocked one is set not selected.
class TabButtonsManager {
public:
    explicit TabButtonsManager(std::vector<TabButton*> tabButtons) : _tabButtons(std::move(tabButtons)) {}

    void Init();
    void Dispose() { _subscriptions.Clear(); }
    void OnTabButtonSelected(TabButton& clicked);

private:
    std::vector<TabButton*> _tabButtons;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace UI::Tabs
