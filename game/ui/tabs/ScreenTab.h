#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace UI::Tabs {

/// One screen of the menu's footer tabs. Init prepares the content each time its button is
/// selected; Enable and Disable show and hide the tab's object.
class ScreenTab : public Engine::Component {
public:
    virtual void Init() = 0;
    void Enable() { GetGameObject()->SetActive(true); }
    void Disable() { GetGameObject()->SetActive(false); }
};

/// The home screen (the menu itself); nothing to prepare.
class HomeTab final : public ScreenTab {
public:
    void Init() override {}
};

/// A tab that is not open yet; nothing to prepare.
class LockedTab final : public ScreenTab {
public:
    void Init() override {}
};

} // namespace UI::Tabs
