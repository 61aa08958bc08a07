/*
 * Maps the state of a hero button to sprites and icon alpha, with the selection laid over it. The
 * state setters differ just in what they hand to Apply, which remembers the state's background;
 * ShowBackground then chooses between that and the active one. A state can therefore change while
 * the button is selected without losing the mark.
 */
#include "game/ui/heroes/HeroButtonViewChanger.h"

#include "engine/core/GameObject.h"

namespace UI::Heroes {

HeroButtonViewChanger::HeroButtonViewChanger(const HeroButtonViewConfig& config, Engine::Image* background,
                                             Engine::Image* priceBackground, Engine::Image* icon)
    : _config(config), _background(background), _priceBackground(priceBackground), _icon(icon) {}

void HeroButtonViewChanger::Apply(const std::string& background, float iconAlpha,
                                  const std::string* priceBackground) {
    // Stored even while selected, so that DeSelect can bring it back: after SetMoney and Select
    // the active background shows, and DeSelect returns to NonActiveBackground.
    _cachedBackgroundSprite = background;
    if (Engine::Image* icon = _icon.Get()) {
        // The colour is read first so that the tint is kept and just the alpha changes.
        Engine::Color color = icon->GetColor();
        color.a = iconAlpha;
        icon->SetColor(color);
    }
    if (Engine::Image* price = _priceBackground.Get()) {
        // A null priceBackground, as for opened and locked heroes, switches the whole object off.
        price->GetGameObject()->SetActive(priceBackground != nullptr);
        if (priceBackground != nullptr) {
            price->SetSprite(*priceBackground);
        }
    }
    ShowBackground();
}

void HeroButtonViewChanger::ShowBackground() {
    if (Engine::Image* background = _background.Get()) {
        background->SetSprite(isSelected ? _config.ActiveBackground : _cachedBackgroundSprite);
    }
}

void HeroButtonViewChanger::SetOpened() {
    Apply(_config.NonActiveBackground, _config.ActiveIconAlfa, nullptr);
}
void HeroButtonViewChanger::SetAds() {
    Apply(_config.ActiveBackground, _config.ActiveIconAlfa, &_config.ActivePriceBackground);
}
void HeroButtonViewChanger::SetTicket() {
    Apply(_config.ActiveBackground, _config.ActiveIconAlfa, &_config.ActivePriceBackground);
}
void HeroButtonViewChanger::SetLocked() {
    Apply(_config.LockedBackground, _config.NonActiveIconAlfa, nullptr);
}
void HeroButtonViewChanger::SetMoney() {
    Apply(_config.NonActiveBackground, _config.ActiveIconAlfa, &_config.ActivePriceBackground);
}
void HeroButtonViewChanger::SetMoneyNotEnough() {
    Apply(_config.NonActiveBackground, _config.ActiveIconAlfa, &_config.NonActivePriceBackground);
}

void HeroButtonViewChanger::Select() {
    isSelected = true;
    ShowBackground();
}

void HeroButtonViewChanger::DeSelect() {
    isSelected = false;
    ShowBackground();
}

} // namespace UI::Heroes
