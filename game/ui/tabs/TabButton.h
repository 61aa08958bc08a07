#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/tabs/TabButtonState.h"
#include "game/ui/tabs/TabButtonView.h"
#include "game/ui/tabs/TabButtonsConfig.h"

#include <functional>

namespace UI::Tabs {

/// A footer button. A click of its engine button selects it (raises OnClick) unless it is locked;
/// what selecting shows is the action given by Init. State changes reach the view only when the
/// state really changes, and a new button starts Selected, so its first selection leaves the view
/// as authored.
class TabButton : public Engine::Component {
public:
    Engine::Event<TabButton&> OnClick;

    void Init(const TabButtonsConfig& tabButtonsConfig, std::function<void()> action);
    void SetLocked();
    void SetActive();
    void SetNonActive();
    /// Raises OnClick unless locked.
    void Select();
    /// Runs what selecting this button shows.
    void RunAction() const {
        if (_action) {
            _action();
        }
    }

    [[nodiscard]] TabButtonState State() const { return _tabButtonState; }

    // Authoring.
    void SetViews(Engine::Button* button, TabButtonView* view);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<TabButtonView> _tabButtonView;
    std::function<void()> _action;
    TabButtonState _tabButtonState = TabButtonState::Selected;
    Engine::Subscription _clicked;
};

/// The home tab's button.
class HomeTabButton final : public TabButton {};
/// The heroes tab's button.
class CharactersTabButton final : public TabButton {};
/// A button that is always locked.
class LockedTabButton final : public TabButton {};

} // namespace UI::Tabs
