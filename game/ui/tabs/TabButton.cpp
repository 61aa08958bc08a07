/*
 * Forwards engine clicks as the button's own event and keeps its state in step with the view.
 * Selecting only raises OnClick; the state changes when a listener or owner calls one of the
 * setters, and the stored action waits for RunAction. Each setter works without a view.
 */
#include "game/ui/tabs/TabButton.h"

namespace UI::Tabs {

void TabButton::SetViews(Engine::Button* button, TabButtonView* view) {
    _button = button;
    _tabButtonView = view;
    _clicked = button->OnClick.Subscribe([this] { Select(); });
}

void TabButton::Init(const TabButtonsConfig& tabButtonsConfig, std::function<void()> action) {
    _action = std::move(action);
    if (TabButtonView* view = _tabButtonView.Get()) {
        view->Init(tabButtonsConfig);
    }
}

void TabButton::Select() {
    if (_tabButtonState == TabButtonState::Locked) {
        return;
    }
    OnClick.Raise(*this);
}

void TabButton::SetActive() {
    // Only a repeated Selected is filtered out, so calling this on a locked button unlocks it.
    // Callers that want the lock to last must leave such buttons alone.
    if (_tabButtonState == TabButtonState::Selected) {
        return;
    }
    _tabButtonState = TabButtonState::Selected;
    if (TabButtonView* view = _tabButtonView.Get()) {
        view->SetActive();
    }
}

void TabButton::SetNonActive() {
    if (_tabButtonState == TabButtonState::NonSelected) {
        return;
    }
    _tabButtonState = TabButtonState::NonSelected;
    if (TabButtonView* view = _tabButtonView.Get()) {
        view->SetNonActive();
    }
}

void TabButton::SetLocked() {
    if (_tabButtonState == TabButtonState::Locked) {
        return;
    }
    _tabButtonState = TabButtonState::Locked;
    if (TabButtonView* view = _tabButtonView.Get()) {
        view->SetLocked();
    }
}

} // namespace UI::Tabs
