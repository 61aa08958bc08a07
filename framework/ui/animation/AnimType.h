#pragma once

namespace Orvelle::Core::Ui {

/// The kinds of animation request that panels and buttons send to their animation players.
enum class AnimType {
    None = 0,
    Normal = 1,  ///< a button back to its normal look
    Pressed = 2, ///< a button pressed
    Disable = 3, ///< a button not interactable
    Show = 4,    ///< a panel shown; a button made visible
    Hide = 5,    ///< a panel hidden; a button made invisible
    AdsAvailable = 6,
    AdsNotAvailable = 7,
};

} // namespace Orvelle::Core::Ui
