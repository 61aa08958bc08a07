#pragma once

namespace UI::Tabs {

/// A footer button's state; a new button starts Selected (the zero value).
enum class TabButtonState {
    Selected = 0,
    NonSelected = 1,
    Locked = 2,
};

} // namespace UI::Tabs
