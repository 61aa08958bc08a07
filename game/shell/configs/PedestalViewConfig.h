#pragma once

namespace Core::Configs::Environment {

/// How an item on a pedestal swells while it is being bought and shrinks back afterwards.
struct PedestalViewConfig {
    /// Scale added during the purchase, as a fraction of the item's size (minimum 0).
    float AdditiveItemScaleDuringBuy = 0.25f;
    /// Seconds before the item shrinks back, and how long that takes (minimum 0).
    float DownScaleDelay = 3.0f;
    float DownScaleDuration = 3.0f;

    template <class V>
    void Fields(V& v) {
        v("AdditiveItemScaleDuringBuy", AdditiveItemScaleDuringBuy);
        v("DownScaleDelay", DownScaleDelay);
        v("DownScaleDuration", DownScaleDuration);
    }
};

} // namespace Core::Configs::Environment
