/*
 * Turns four price states into looks for one button by funnelling them through a single routine.
 * Each setter picks sprites, material, alpha and an optional price colour from the stored config
 * and passes them to Apply, which writes to a widget only when its reference yields one. No
 * current state is remembered, so the setters can be called in any order and repeated. Whatever a
 * setter leaves out stays as the previous look left it.
 */
#include "game/ui/stats/StatUpgradeButtonViewChanger.h"

namespace UI::Stats {

StatUpgradeButtonViewChanger::StatUpgradeButtonViewChanger(const StatUpgradeButtonViewConfig& config,
                                                           Engine::Image* background,
                                                           Engine::Image* priceBackground,
                                                           Engine::Text* additionStatValue,
                                                           Engine::Image* statIcon, Engine::Text* price)
    : _config(config), _background(background), _priceBackground(priceBackground),
      _additionStatValue(additionStatValue), _statIcon(statIcon), _price(price) {}

void StatUpgradeButtonViewChanger::SetActive() {
    Apply(_config.ActiveBackground, _config.ActivePriceBackground, _config.ActiveFontMaterial,
          _config.ActiveIconAlfa, &_config.ActivePriceColor);
}

void StatUpgradeButtonViewChanger::SetNonActive() {
    Apply(_config.NonActiveBackground, _config.NonActivePriceBackground, _config.NonActiveFontMaterial,
          _config.NonActiveIconAlfa, &_config.NonActivePriceColor);
}

void StatUpgradeButtonViewChanger::SetAds() {
    // The null colour makes Apply skip the price text, so after SetNonActive it would still have
    // the non-active colour.
    Apply(_config.ActiveBackground, _config.AdsActivePriceBackground, _config.ActiveFontMaterial,
          _config.ActiveIconAlfa, nullptr);
}

void StatUpgradeButtonViewChanger::SetTicket() {
    Apply(_config.ActiveBackground, _config.TicketActivePriceBackground, _config.ActiveFontMaterial,
          _config.ActiveIconAlfa, nullptr);
}

void StatUpgradeButtonViewChanger::Apply(const std::string& background, const std::string& priceBackground,
                                         const std::string& fontMaterial, float iconAlfa,
                                         const std::string* priceColor) {
    if (Engine::Image* image = _background.Get()) {
        image->SetSprite(background);
    }
    if (Engine::Image* image = _priceBackground.Get()) {
        image->SetSprite(priceBackground);
    }
    // An empty material name means "leave the material alone". The sprite names above have no such
    // check and are passed on even when empty.
    if (Engine::Text* text = _additionStatValue.Get(); text != nullptr && !fontMaterial.empty()) {
        text->SetMaterial(fontMaterial);
    }
    if (Engine::Image* icon = _statIcon.Get()) {
        icon->SetAlpha(iconAlfa);
    }
    if (Engine::Text* text = _price.Get(); text != nullptr && priceColor != nullptr) {
        // A string that does not parse as a colour leaves the text in its previous colour.
        if (auto color = Engine::Color::FromHex(*priceColor)) {
            text->SetColor(*color);
        }
    }
}

} // namespace UI::Stats
