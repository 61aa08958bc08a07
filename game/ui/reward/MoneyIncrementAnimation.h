#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationCurveJson.h"

namespace UI::Reward {

/// How a reward number counts up to its new value: over MoneyUpgradeTime seconds, the share of the
/// way covered at each moment read from Curve (time share to value share)
/// (assets/config/money-increment-animations/<name>.json).
struct MoneyIncrementAnimation {
    float MoneyUpgradeTime = 1.5f;
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    template <class V>
    void Fields(V& v) {
        v("MoneyUpgradeTime", MoneyUpgradeTime);
        v("Curve", Curve);
    }
};

} // namespace UI::Reward
