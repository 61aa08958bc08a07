#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/stats/IStatUpgradeButtonViewChanger.h"
#include "game/ui/stats/StatUpgradeButtonViewConfig.h"

namespace UI::Stats {

/// The looks of StatUpgradeButtonViewConfig on a button's backgrounds, value text, icon and price.
/// The icon's alpha changes alone; Ads and Ticket keep the price colour.
class StatUpgradeButtonViewChanger final : public IStatUpgradeButtonViewChanger {
public:
    StatUpgradeButtonViewChanger(const StatUpgradeButtonViewConfig& config, Engine::Image* background,
                                 Engine::Image* priceBackground, Engine::Text* additionStatValue,
                                 Engine::Image* statIcon, Engine::Text* price);

    void SetActive() override;
    void SetNonActive() override;
    void SetAds() override;
    void SetTicket() override;

private:
    void Apply(const std::string& background, const std::string& priceBackground,
               const std::string& fontMaterial, float iconAlfa, const std::string* priceColor);

    StatUpgradeButtonViewConfig _config;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _priceBackground;
    Engine::Ref<Engine::Text> _additionStatValue;
    Engine::Ref<Engine::Image> _statIcon;
    Engine::Ref<Engine::Text> _price;
};

} // namespace UI::Stats
