#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationCurveJson.h"

namespace Core::Configs::Environment {

/// How a pedestal's seller takes the price while the buyer stands on the buy point.
struct PedestalSellerConfig {
    /// The share of the price paid against the share of the selling time stood (both 0 to 1).
    Engine::AnimationCurve AnimationCurve;
    /// Seconds of standing still that pay the whole price (minimum 0).
    float SellingTime = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("AnimationCurve", AnimationCurve);
        v("SellingTime", SellingTime);
    }
};

} // namespace Core::Configs::Environment
