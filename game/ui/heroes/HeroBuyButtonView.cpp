/*
 * Switches the buy button between its two faces, a price and an ad text, and swaps its background
 * sprite. Set has to come first, since it supplies the sprite names and the scene objects; the
 * other methods skip an object whose reference comes back null.
 */
#include "game/ui/heroes/HeroBuyButtonView.h"

namespace UI::Heroes {

void HeroBuyButtonView::Set(const HeroBuyButtonViewConfig& config, const Parts& parts) {
    _heroBuyButtonViewConfig = config;
    _price = parts.price;
    _background = parts.background;
    _adsReadyObject = parts.adsReadyObject;
    _adsLoadingObject = parts.adsLoadingObject;
    Price = parts.priceObject;
    AdsText = parts.adsText;
}

void HeroBuyButtonView::SetPriceText(const std::string& text) {
    if (Engine::Text* price = _price.Get()) {
        price->SetText(text);
    }
}

void HeroBuyButtonView::SetActiveBackground(bool active) {
    if (Engine::Image* background = _background.Get()) {
        background->SetSprite(active ? _heroBuyButtonViewConfig.ActiveBackground
                                     : _heroBuyButtonViewConfig.NonActiveBackground);
    }
}

void HeroBuyButtonView::ShowPrice(bool price) {
    if (Engine::GameObject* object = Price.Get()) {
        object->SetActive(price);
    }
    if (Engine::GameObject* object = AdsText.Get()) {
        object->SetActive(!price);
    }
    // Showing the price also clears both ad markers, but showing the ad text turns neither on: the
    // caller picks one through AdsReadyObject or AdsLoadingObject.
    if (price) {
        for (Engine::GameObject* marker : {_adsReadyObject.Get(), _adsLoadingObject.Get()}) {
            if (marker != nullptr) {
                marker->SetActive(false);
            }
        }
    }
}

} // namespace UI::Heroes
