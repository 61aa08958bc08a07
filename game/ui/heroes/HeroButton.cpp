/*
 * Turns a hero's record and the wallet into the state of one slot, dresses the view for it and
 * makes the slot tappable unless the hero is locked. Init drives this: it stores the record and
 * the wallet, has the view build its helpers, settles the state and then writes the price for that
 * state. The state is a snapshot, so a change in the wallet shows after the next Init. A tap goes
 * through the interstitial before Clicked is raised.
 */
#include "game/ui/heroes/HeroButton.h"

#include "engine/services/Haptics.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "game/shell/Wallet.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/panels/ComponentExtensions.h"

#include <string>

namespace UI::Heroes {

using Stats::ButtonPriceState;

// The order of the checks decides: a lock hides ownership, and ownership hides the price. An ad
// hero's price is counted in tickets, another hero's in money, and an exact balance is enough:
// with a price of 100, 100 money gives Money and 99 gives NotEnoughMoney.
ButtonPriceState HeroButton::StateOf(const Core::Heroes::CharacterInformationContainer& hero,
                                     Core::Meta::Wallet& wallet) {
    if (!hero.IsOpen) {
        return ButtonPriceState::Locked;
    }
    if (hero.IsBought) {
        return ButtonPriceState::Opened;
    }
    if (hero.IsAdsCharacter) {
        return wallet.RewardTickets().Value() >= hero.CharacterContextInfo.Price ? ButtonPriceState::Ticket
                                                                                 : ButtonPriceState::Ads;
    }
    return wallet.Money().Value() >= hero.CharacterContextInfo.Price ? ButtonPriceState::Money
                                                                     : ButtonPriceState::NotEnoughMoney;
}

void HeroButton::Init(const Core::Configs::Meta::PriceTextContextData& priceTextContextData,
                      const Core::Heroes::CharacterInformationContainer& hero, Core::Meta::Wallet& wallet) {
    _wallet = &wallet;
    // A slot is reused for other heroes and a locked one gets no new button, so the button of the
    // last set-up has to go first.
    Panels::ComponentExtensions::DestructButton(*this);
    _characterInformationContainer = hero;
    _heroButtonShopState = std::make_shared<HeroButtonShopState>(hero.IsBought);
    HeroButtonView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    _priceButtonSetter = std::make_unique<PriceButtonSetter>(priceTextContextData, *view);
    _priceButtonSetter->Init();
    // Must come before ProcessInfoContainer, which uses the view changer and the lock built here.
    // The new changer starts deselected, so the caller has to mark the slot again.
    view->Init(_heroButtonShopState, hero.RequirementLevel);
    ProcessInfoContainer();
    // Needs _priceState, which ProcessInfoContainer has just set.
    _priceButtonSetter->SetStatPrice(std::to_string(hero.CharacterContextInfo.Price), _priceState);
    view->SetIcon(hero.CharacterContextInfo.Icon);
}

void HeroButton::ProcessInfoContainer() {
    HeroButtonView* view = _view.Get();
    IHeroButtonViewChanger* changer = view->ViewChanger();
    _priceState = StateOf(_characterInformationContainer, *_wallet);
    if (Stats::StatUpButtonAnimation* animation = _animation.Get()) {
        animation->SetEnabled(_priceState != ButtonPriceState::Locked);
    }
    if (_priceState == ButtonPriceState::Locked) {
        view->LockView()->Show();
        changer->SetLocked();
        // Leaves before AddButton, so a locked slot gets no click handler.
        return;
    }
    view->LockView()->Hide();
    switch (_priceState) {
    case ButtonPriceState::Opened:
        changer->SetOpened();
        view->ShowPrice(true, false);
        break;
    case ButtonPriceState::Ticket:
        changer->SetTicket();
        view->ShowPrice(true, false);
        break;
    case ButtonPriceState::Ads:
        changer->SetAds();
        view->ShowPrice(false, true);
        break;
    case ButtonPriceState::Money:
        changer->SetMoney();
        view->ShowPrice(true, false);
        break;
    default:
        changer->SetMoneyNotEnough();
        view->ShowPrice(true, false);
        break;
    }
    Panels::ComponentExtensions::AddButton<Orvelle::Core::Ui::SimpleButton>(*this, [this] { ClickHandle(); });
}

void HeroButton::Select() {
    // Kept even without a view, since HeroButtonsManager reads it to find the marked slot.
    _selectionState = SelectionState::Selected;
    if (HeroButtonView* view = _view.Get(); view != nullptr && view->ViewChanger() != nullptr) {
        view->ViewChanger()->Select();
    }
}

void HeroButton::DeSelect() {
    _selectionState = SelectionState::Deselected;
    if (HeroButtonView* view = _view.Get(); view != nullptr && view->ViewChanger() != nullptr) {
        view->ViewChanger()->DeSelect();
    }
}

void HeroButton::ClickHandle() {
    Engine::Haptics::ImpactLight();
    if (auto* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
    // The slot may be set up again, or gone, before the interstitial ends: the hero reported is the
    // one tapped, and a slot that is gone reports nothing.
    Core::Heroes::CharacterInformationContainer hero = _characterInformationContainer;
    Core::Ads::NimbraAdsManager::LaunchInterstitialSelectCharacter(
        [self = Engine::Ref<HeroButton>(this), hero = std::move(hero)] {
            if (HeroButton* button = self.Get()) {
                button->Clicked.Raise(hero, button);
            }
        });
}

} // namespace UI::Heroes
