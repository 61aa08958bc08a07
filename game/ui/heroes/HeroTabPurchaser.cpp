/*
 * Turns the state that comes with a buy tap into one call on the roster service, then has the hero
 * buttons read the roster again. The Buy callback captures this object, so the subscription must
 * not outlive it.
 */
#include "game/ui/heroes/HeroTabPurchaser.h"

#include "engine/core/Debug.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/ui/heroes/HeroButtonsManager.h"
#include "game/ui/heroes/HeroBuyButton.h"
#include "game/ui/heroes/PriceButtonSetter.h"

#include <string>

namespace UI::Heroes {

using Stats::ButtonPriceState;

void HeroTabPurchaser::Init() {
    _buy = _buyButton->Buy.Subscribe([this](const Core::Heroes::CharacterInformationContainer& hero,
                                            ButtonPriceState state) { BuyHandler(hero, state); });
}

void HeroTabPurchaser::BuyHandler(const Core::Heroes::CharacterInformationContainer& hero,
                                  ButtonPriceState state) {
    const int price = hero.CharacterContextInfo.Price;
    switch (state) {
    case ButtonPriceState::Ads:
        // No price is passed here: the ad was the payment.
        _service->BuyAdsCharacter(hero.ID);
        break;
    case ButtonPriceState::Ticket:
        _service->BuyTicketCharacter(hero.ID, price);
        break;
    case ButtonPriceState::Money:
        _service->BuyMoneyCharacter(hero.ID, price);
        break;
    case ButtonPriceState::NotEnoughMoney:
        Engine::Debug::Log("No cash, pay to win");
        // Returns instead of breaking, so the buttons are not set up again when nothing was
        // bought.
        return;
    default:
        Engine::Debug::LogError(std::string("Cant buy ") + PriceButtonSetter::StateName(state) + " on " +
                                hero.NameContainer);
        return;
    }
    // The outcome of the purchase is not looked at; the buttons are read anew from the service
    // either way.
    _buttonsManager->Init(*_service);
}

} // namespace UI::Heroes
