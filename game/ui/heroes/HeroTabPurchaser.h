#pragma once

#include "engine/core/Event.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/ui/stats/ButtonPriceState.h"

namespace Core::Heroes {
class SwitchCharacterService;
}

namespace UI::Heroes {

class HeroBuyButton;
class HeroButtonsManager;

/// Turns the buy button's taps into purchases, then shows the page again as the roster now is.
class HeroTabPurchaser {
public:
    HeroTabPurchaser(Core::Heroes::SwitchCharacterService& service, HeroButtonsManager& buttonsManager,
                     HeroBuyButton& buyButton)
        : _service(&service), _buttonsManager(&buttonsManager), _buyButton(&buyButton) {}

    void Init();
    void Dispose() { _buy.Reset(); }
    void BuyHandler(const Core::Heroes::CharacterInformationContainer& hero, Stats::ButtonPriceState state);

private:
    Core::Heroes::SwitchCharacterService* _service;
    HeroButtonsManager* _buttonsManager;
    HeroBuyButton* _buyButton;
    Engine::Subscription _buy;
};

} // namespace UI::Heroes
