/*
 * Holds the parts of a hero button and passes them to the two helpers that change its looks. Set
 * has to come before Init, which builds the helpers from the stored configuration and parts.
 */
#include "game/ui/heroes/HeroButtonView.h"

namespace UI::Heroes {

void HeroButtonView::Set(const HeroButtonViewConfig& config, const Parts& parts) {
    _viewConfig = config;
    _icon = parts.icon;
    _background = parts.background;
    _priceBackground = parts.priceBackground;
    _price = parts.price;
    _lockObject = parts.lockObject;
    _lockText = parts.lockText;
    Price = parts.priceObject;
    AdsText = parts.adsText;
}

// Replaces both helpers, so pointers taken earlier from ViewChanger or LockView are no longer
// valid, and the selection mark held by the old changer is lost.
void HeroButtonView::Init(std::shared_ptr<HeroButtonShopState> shopState, int requirementLevel) {
    _heroButtonShopState = std::move(shopState);
    _viewChanger = std::make_unique<HeroButtonViewChanger>(_viewConfig, _background.Get(),
                                                           _priceBackground.Get(), _icon.Get());
    _lockView = std::make_unique<HeroButtonViewLock>(_lockObject.Get(), _lockText.Get(), requirementLevel);
}

void HeroButtonView::SetPriceText(const std::string& text) {
    if (Engine::Text* price = _price.Get()) {
        price->SetText(text);
    }
}

void HeroButtonView::SetIcon(const std::string& sprite) {
    if (Engine::Image* icon = _icon.Get()) {
        icon->SetSprite(sprite);
    }
}

void HeroButtonView::ShowPrice(bool price, bool ads) {
    if (!price && !ads) {
        return;
    }
    // Both objects are set together, so a slot reused after an ad hero, with (true, false), loses
    // its ad text.
    if (Engine::GameObject* object = Price.Get()) {
        object->SetActive(price);
    }
    if (Engine::GameObject* object = AdsText.Get()) {
        object->SetActive(ads);
    }
}

} // namespace UI::Heroes
