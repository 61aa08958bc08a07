#pragma once

#include <string>

namespace UI::Heroes {

/// The looks of a hero button: backgrounds (sprite names) for each state, and the icon's alpha.
struct HeroButtonViewConfig {
    std::string ActiveBackground;
    std::string NonActiveBackground;
    std::string LockedBackground;
    std::string ActivePriceBackground;
    std::string NonActivePriceBackground;
    float ActiveIconAlfa = 1.0f;
    float NonActiveIconAlfa = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("ActiveBackground", ActiveBackground);
        v("NonActiveBackground", NonActiveBackground);
        v("LockedBackground", LockedBackground);
        v("ActivePriceBackground", ActivePriceBackground);
        v("NonActivePriceBackground", NonActivePriceBackground);
        v("ActiveIconAlfa", ActiveIconAlfa);
        v("NonActiveIconAlfa", NonActiveIconAlfa);
    }
};

} // namespace UI::Heroes
