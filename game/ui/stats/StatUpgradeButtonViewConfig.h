/*
 * Holds the strings and alphas that tell the looks of a stat button apart, and lets a visitor walk
 * them by name. The sprite and material names start empty, while the alphas and price colours have
 * usable defaults.
 */
#pragma once

#include <string>

namespace UI::Stats {

/// The looks of a stat button per price state: sprites and font materials by name, colours as
/// "#RRGGBB" or "#RRGGBBAA".
struct StatUpgradeButtonViewConfig {
    std::string ActiveBackground;
    std::string NonActiveBackground;
    std::string ActivePriceBackground;
    std::string NonActivePriceBackground;
    // Ads and Ticket differ from Active only in this price background and the next; their other
    // looks reuse the Active values.
    std::string AdsActivePriceBackground;
    std::string TicketActivePriceBackground;
    std::string ActiveFontMaterial;
    std::string NonActiveFontMaterial;
    float ActiveIconAlfa = 1.0f;
    float NonActiveIconAlfa = 0.2f;
    std::string ActivePriceColor = "#FFFFFF";
    std::string NonActivePriceColor = "#9A9A9A";

    template <class V>
    void Fields(V& v) {
        // The visitor gets a mutable reference, so it can fill the member as well as read it. The
        // string is the key it sees, so renaming one breaks the match with data stored under the
        // old key.
        v("ActiveBackground", ActiveBackground);
        v("NonActiveBackground", NonActiveBackground);
        v("ActivePriceBackground", ActivePriceBackground);
        v("NonActivePriceBackground", NonActivePriceBackground);
        v("AdsActivePriceBackground", AdsActivePriceBackground);
        v("TicketActivePriceBackground", TicketActivePriceBackground);
        v("ActiveFontMaterial", ActiveFontMaterial);
        v("NonActiveFontMaterial", NonActiveFontMaterial);
        v("ActiveIconAlfa", ActiveIconAlfa);
        v("NonActiveIconAlfa", NonActiveIconAlfa);
        v("ActivePriceColor", ActivePriceColor);
        v("NonActivePriceColor", NonActivePriceColor);
    }
};

} // namespace UI::Stats
