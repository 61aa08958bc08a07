#pragma once

namespace Engine {

/// The two kinds of full-screen ads.
enum class AdFormat {
    Rewarded,     ///< watched by choice for a reward
    Interstitial, ///< shown between screens
};

} // namespace Engine
