#pragma once

#include "engine/services/AdFormat.h"

#include <string>

namespace Engine {

/// The ad on screen, for whatever draws it (an overlay with a countdown and a close button).
struct ShowingAd {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    /// How long it plays in all, and how much of that is left, in real seconds.
    double durationSeconds = 0.0;
    double secondsLeft = 0.0;
    /// Closing was asked for; the SDK ends the ad at the next pass of the main loop.
    bool closing = false;
};

} // namespace Engine
