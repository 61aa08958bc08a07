/*
 * Scales the button on press and back on release; both handlers kill the running tween first, so
 * that two tweens don't drive the same scale at once.
 */
#include "game/ui/stats/StatUpButtonAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace UI::Stats {

void StatUpButtonAnimation::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _tween.Kill();
    _tween = Engine::Tweens::Scale(GetTransform(), _pressScale, _upScaleTime);
}

void StatUpButtonAnimation::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _tween.Kill();
    _tween = Engine::Tweens::Scale(GetTransform(), _defaultScale, _downScaleTime);
}

} // namespace UI::Stats
