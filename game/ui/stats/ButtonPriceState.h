#pragma once

namespace UI::Stats {

/// What a purchase button offers now. Stat buttons use Active, NonActive and Ads; the heroes tab
/// uses the others. A new button is at None.
enum class ButtonPriceState {
    None = 0,
    Active = 1,
    NonActive = 2,
    Opened = 3,
    Ads = 4,
    Ticket = 5,
    Locked = 6,
    Money = 7,
    NotEnoughMoney = 8,
};

} // namespace UI::Stats
