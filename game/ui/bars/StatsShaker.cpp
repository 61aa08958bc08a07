/*
 * Plays a short scale punch on a transform, with one tween per caller so that punches don't
 * overlap.
 */
#include "game/ui/bars/StatsShaker.h"

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace UI::Bars {

StatsShaker::StatsShaker(Engine::Transform* bar) : _bar(bar) {}

StatsShaker::~StatsShaker() {
    _tween.Kill(true);
}

void StatsShaker::Shake() {
    Shake(_bar.Get(), _tween);
}

void StatsShaker::Shake(Engine::Transform* bar, Engine::Tween& tween) {
    if (tween.IsActive()) {
        // Completing the old punch brings the scale back to rest; starting from a half-punched
        // scale would let the bar's size drift.
        tween.Kill(true);
    }
    if (bar == nullptr) {
        return;
    }
    tween = Engine::Tweens::PunchScale(bar, {0.05f, 0.05f, 0.05f}, 0.15f, 10, 1.0f);
    tween.SetEase(Engine::Ease::Linear);
}

} // namespace UI::Bars
