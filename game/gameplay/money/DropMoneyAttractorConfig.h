#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationCurveJson.h"
#include "engine/tween/Ease.h"

namespace Core::Environment {

/// How dropped coins fly to a wallet icon (assets/config/drop-money-attractors/<name>.json).
struct DropMoneyAttractorConfig {
    /// Seconds of each coin's flight to the wallet.
    float FlyDuration = 0.5f;
    /// Seconds over which the coins set off; 0 or less sends them all at once.
    float TotalDuration = 1.5f;
    Engine::Ease MoveEase = Engine::Ease::OutQuad;
    /// The share of coins sent and of money added (0 to 1) against the share of TotalDuration gone;
    /// read as 1 once TotalDuration is over, whatever it reaches.
    Engine::AnimationCurve IntervalsCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    template <class V>
    void Fields(V& v) {
        v("FlyDuration", FlyDuration);
        v("TotalDuration", TotalDuration);
        v("MoveEase", MoveEase);
        v("IntervalsCurve", IntervalsCurve);
    }
};

} // namespace Core::Environment
