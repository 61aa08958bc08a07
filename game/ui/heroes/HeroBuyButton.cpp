/*
 * Sets up the purchase button for the hero picked and turns a tap, or an ad's reward, into the Buy
 * event; no payment is taken here. Set provides the view and has to come before Init, which stores
 * the hero and state, writes the price and lets ProcessButton choose the kind of button. A plain
 * tap reports the stored pair, while an ad carries its own copy of the hero.
 */
#include "game/ui/heroes/HeroBuyButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "framework/ui/buttons/AdsButton.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/panels/ComponentExtensions.h"

#include <string>

namespace UI::Heroes {

using Orvelle::Core::Ui::AdsButton;
using Stats::ButtonPriceState;

void HeroBuyButton::Set(HeroBuyButtonView* view,
                        Core::Configs::Meta::PriceTextContextData priceTextContextData) {
    _view = view;
    _priceTextContextData = priceTextContextData;
}

void HeroBuyButton::Init(const Core::Heroes::CharacterInformationContainer& container,
                         ButtonPriceState buttonPriceState) {
    _buttonPriceState = buttonPriceState;
    _container = container;
    // Without a view the hero and state are still stored, but price and button stay as they were.
    if (HeroBuyButtonView* view = _view.Get()) {
        _priceButtonSetter = std::make_unique<PriceButtonSetter>(_priceTextContextData, *view);
        _priceButtonSetter->Init();
        _priceButtonSetter->SetStatPrice(std::to_string(container.CharacterContextInfo.Price),
                                         buttonPriceState);
    }
    ProcessButton(buttonPriceState);
}

void HeroBuyButton::ProcessButton(ButtonPriceState state) {
    HeroBuyButtonView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    switch (state) {
    case ButtonPriceState::Ads: {
        view->SetActiveBackground(true);
        // The click callback is empty because the purchase runs from the reward passed to Init
        // below, not from the tap.
        auto* button = Panels::ComponentExtensions::AddButton<AdsButton>(*this, {});
        button->InitAdsButtons(view->AdsReadyObject(), view->AdsLoadingObject());
        button->InitAdsStates(AdsButton::AdsState::Ready, AdsButton::AdsState::Ready,
                              AdsButton::AdsState::Ready, AdsButton::AdsState::Ready,
                              AdsButton::AdsState::Loading, AdsButton::AfterClickNoAdsLogic::LoadingState);
        // The ad pays for the hero shown when it was started, even if another is picked meanwhile,
        // and for nothing once the tab is gone.
        button->Init(std::make_shared<Core::Ads::CharacterTabAdsReward>(
            [self = Engine::Ref<HeroBuyButton>(this), hero = _container] {
                if (HeroBuyButton* buy = self.Get()) {
                    buy->ClickHandle(hero, ButtonPriceState::Ads);
                }
            }));
        view->ShowPrice(false);
        GetGameObject()->SetActive(true);
        break;
    }
    case ButtonPriceState::Ticket:
    case ButtonPriceState::Money:
    case ButtonPriceState::NotEnoughMoney:
        // A price the player cannot pay stays tappable: the purchase refuses it.
        view->SetActiveBackground(state != ButtonPriceState::NotEnoughMoney);
        // Reads the stored hero and state at the time of the tap, unlike the ad above, which holds
        // the hero it was set up with.
        Panels::ComponentExtensions::AddButton<Orvelle::Core::Ui::SimpleButton>(*this,
                                                                                [this] { ClickHandle(); });
        view->ShowPrice(true);
        GetGameObject()->SetActive(true);
        break;
    case ButtonPriceState::Opened:
    case ButtonPriceState::Locked:
        // An owned hero needs no purchase and a locked one cannot be bought yet. The next Init
        // with a price or an ad turns the object on again.
        GetGameObject()->SetActive(false);
        break;
    default:
        // A state without a button, such as None, is logged and leaves the object as it was.
        Engine::Debug::LogError(std::string("No exist button for ") + PriceButtonSetter::StateName(state));
        break;
    }
}

void HeroBuyButton::ClickHandle() {
    ClickHandle(_container, _buttonPriceState);
}

void HeroBuyButton::ClickHandle(const Core::Heroes::CharacterInformationContainer& hero,
                                ButtonPriceState state) {
    Engine::Haptics::ImpactLight();
    if (auto* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
    // The state is passed in rather than read from _buttonPriceState, so an ad's reward reports
    // Ads even if another hero has been set up since.
    Buy.Raise(hero, state);
}

} // namespace UI::Heroes
