#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/heroes/HeroButtonViewConfig.h"
#include "game/ui/heroes/IHeroButtonViewChanger.h"

#include <string>

namespace UI::Heroes {

/// Switches a hero button's background, price background and icon alpha by state. A selected
/// button shows the active background whatever its state; deselected, the state's own.
class HeroButtonViewChanger final : public IHeroButtonViewChanger {
public:
    HeroButtonViewChanger(const HeroButtonViewConfig& config, Engine::Image* background,
                          Engine::Image* priceBackground, Engine::Image* icon);

    void SetOpened() override;
    void SetAds() override;
    void SetTicket() override;
    void SetLocked() override;
    void SetMoney() override;
    void SetMoneyNotEnough() override;
    void Select() override;
    void DeSelect() override;

private:
    void Apply(const std::string& background, float iconAlpha, const std::string* priceBackground);
    void ShowBackground();

    HeroButtonViewConfig _config;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _priceBackground;
    Engine::Ref<Engine::Image> _icon;
    std::string _cachedBackgroundSprite;
    bool isSelected = false;
};

} // namespace UI::Heroes
