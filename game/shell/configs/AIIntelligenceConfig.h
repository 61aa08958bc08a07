#pragma once

#include "game/shell/tools/FloatRange.h"
#include "game/shell/tools/PercentValuesMap.h"

namespace Core::Configs::Modes {

/// How well an AI rival plays: which price band of pedestals it picks, how far off it reckons the
/// money it needs, how many pedestals it plans at once, how often it goes for a booster (percent)
/// and how many seconds before the stage ends it buys whatever it can.
struct AIIntelligenceSettings {
    Tools::PercentValuesMap<Tools::FloatRange> ChoiceItemsByPriceChances;
    Tools::PercentValuesMap<float> CalculationMoneyMistakeChances;
    Tools::PercentValuesMap<int> ChoiceManyItemsToByChance;
    float CollectBoosterChance = 50.0f;
    float FastBuyingFromTimerSeconds = 5.0f;

    template <class V>
    void Fields(V& v) {
        v("ChoiceItemsByPriceChances", ChoiceItemsByPriceChances);
        v("CalculationMoneyMistakeChances", CalculationMoneyMistakeChances);
        v("ChoiceManyItemsToByChance", ChoiceManyItemsToByChance);
        v("CollectBoosterChance", CollectBoosterChance);
        v("FastBuyingFromTimerSeconds", FastBuyingFromTimerSeconds);
    }
};

/// An asset holding one rival's intelligence.
struct AIIntelligenceConfig {
    AIIntelligenceSettings Settings;

    template <class V>
    void Fields(V& v) {
        v("Settings", Settings);
    }
};

} // namespace Core::Configs::Modes
