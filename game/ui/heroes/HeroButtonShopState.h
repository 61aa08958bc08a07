#pragma once

#include "framework/data/NotifiedProperty.h"

namespace UI::Heroes {

/// Whether the hero on a button is owned.
class HeroButtonShopState {
public:
    explicit HeroButtonShopState(bool isBought) { IsBought.SetValue(isBought); }

    Orvelle::Core::NotifiedProperty<bool> IsBought;
};

} // namespace UI::Heroes
