#pragma once

#include "game/shell/configs/PriceTextContextData.h"
#include "game/shell/tools/EmojiGUIParameters.h"
#include "game/ui/heroes/IPriceText.h"
#include "game/ui/stats/ButtonPriceState.h"

#include <string>
#include <vector>

namespace UI::Heroes {

/// Writes a price with the icon of its currency ("250<sprite name=dollars>") into a view.
class PriceButtonSetter {
public:
    PriceButtonSetter(Core::Configs::Meta::PriceTextContextData priceTextContextData, IPriceText& view)
        : _priceTextContextData(priceTextContextData), _view(&view) {}

    /// Builds the icon's size and spacing from the price data.
    void Init();
    void SetStatPrice(const std::string& price, Stats::ButtonPriceState state);
    /// "ticket", "dollars", "dollars_nonActive", or "" for the states that show no currency.
    [[nodiscard]] static const char* GetEmojiCode(Stats::ButtonPriceState state);
    /// The state's name, for logs ("Money").
    [[nodiscard]] static const char* StateName(Stats::ButtonPriceState state);

private:
    Core::Configs::Meta::PriceTextContextData _priceTextContextData;
    IPriceText* _view;
    std::vector<Tools::EmojiGUIParameters> _parameters;
};

} // namespace UI::Heroes
