#pragma once

#include <string>

namespace UI::Heroes {

/// The backgrounds (sprite names) of the heroes tab's buy button: one it can be tapped for, one
/// for a price the player cannot pay.
struct HeroBuyButtonViewConfig {
    std::string ActiveBackground;
    std::string NonActiveBackground;

    template <class V>
    void Fields(V& v) {
        v("ActiveBackground", ActiveBackground);
        v("NonActiveBackground", NonActiveBackground);
    }
};

} // namespace UI::Heroes
