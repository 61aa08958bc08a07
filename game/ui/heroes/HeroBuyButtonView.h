#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/heroes/HeroBuyButtonViewConfig.h"
#include "game/ui/heroes/IPriceText.h"

namespace UI::Heroes {

/// The buy button's looks: its background, the price, or the ad text with the ad's ready and
/// loading markers.
class HeroBuyButtonView final : public Engine::Component, public IPriceText {
public:
    struct Parts {
        Engine::Text* price = nullptr;
        Engine::Image* background = nullptr;
        Engine::GameObject* adsReadyObject = nullptr;
        Engine::GameObject* adsLoadingObject = nullptr;
        Engine::GameObject* priceObject = nullptr;
        Engine::GameObject* adsText = nullptr;
    };
    void Set(const HeroBuyButtonViewConfig& config, const Parts& parts);

    void SetPriceText(const std::string& text) override;
    void SetActiveBackground(bool active);
    /// The price, or the ad text; the ad's markers go with the price.
    void ShowPrice(bool price);

    [[nodiscard]] Engine::GameObject* AdsReadyObject() const { return _adsReadyObject.Get(); }
    [[nodiscard]] Engine::GameObject* AdsLoadingObject() const { return _adsLoadingObject.Get(); }

private:
    HeroBuyButtonViewConfig _heroBuyButtonViewConfig;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::GameObject> _adsReadyObject;
    Engine::Ref<Engine::GameObject> _adsLoadingObject;
    Engine::Ref<Engine::GameObject> Price;
    Engine::Ref<Engine::GameObject> AdsText;
};

} // namespace UI::Heroes
