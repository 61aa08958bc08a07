#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/heroes/HeroButtonShopState.h"
#include "game/ui/heroes/HeroButtonViewChanger.h"
#include "game/ui/heroes/HeroButtonViewConfig.h"
#include "game/ui/heroes/HeroButtonViewLock.h"
#include "game/ui/heroes/IPriceText.h"

#include <memory>

namespace UI::Heroes {

/// What a hero button shows: the hero's icon on a background, a price on its own background (or
/// "AD" for an ad), and a lock with the unlock level.
class HeroButtonView final : public Engine::Component, public IPriceText {
public:
    struct Parts {
        Engine::Image* icon = nullptr;
        Engine::Image* background = nullptr;
        Engine::Image* priceBackground = nullptr;
        Engine::Text* price = nullptr;
        Engine::GameObject* lockObject = nullptr;
        Engine::Text* lockText = nullptr;
        /// Shown for a price, and for an ad.
        Engine::GameObject* priceObject = nullptr;
        Engine::GameObject* adsText = nullptr;
    };
    /// What the scene's author sets.
    void Set(const HeroButtonViewConfig& config, const Parts& parts);

    /// A new set-up: the view changer and the lock for the hero's level.
    void Init(std::shared_ptr<HeroButtonShopState> shopState, int requirementLevel);
    void SetPriceText(const std::string& text) override;
    void SetIcon(const std::string& sprite);
    /// Shows the price, or the ad text, or (both false) leaves them as they are.
    void ShowPrice(bool price, bool ads);

    [[nodiscard]] IHeroButtonViewChanger* ViewChanger() const { return _viewChanger.get(); }
    [[nodiscard]] HeroButtonViewLock* LockView() const { return _lockView.get(); }

private:
    HeroButtonViewConfig _viewConfig;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _priceBackground;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::GameObject> _lockObject;
    Engine::Ref<Engine::Text> _lockText;
    Engine::Ref<Engine::GameObject> Price;
    Engine::Ref<Engine::GameObject> AdsText;
    std::unique_ptr<IHeroButtonViewChanger> _viewChanger;
    std::shared_ptr<HeroButtonShopState> _heroButtonShopState;
    std::unique_ptr<HeroButtonViewLock> _lockView;
};

} // namespace UI::Heroes
