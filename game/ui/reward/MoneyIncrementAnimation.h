#pragma once

#include "engine/animation/AnimationCurve.h"

namespace UI::Reward {

/// How a reward number counts up to its new value: over MoneyUpgradeTime seconds, the share of the
/// way covered at each moment read from Curve (time share to value share).
struct MoneyIncrementAnimation {
    float MoneyUpgradeTime = 1.5f;
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace UI::Reward
