/*
 * Grows an object to a larger scale with a tween and, if asked, shrinks it again once the growth
 * completes. The scale found at the start is kept until then, so that a stop in mid-growth can
 * restore it; -1 there means that no growth is under way.
 */
#include "game/ui/panels/ButtonShake.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Panels {

void ButtonShake::Shake(bool instantShake) {
    Engine::Transform* transform = GetTransform();
    Engine::Tweens::Rewind(transform);
    float target = transform->LocalScale().x;
    _cachedScale = target;
    // An object resting at exactly 1 grows to the end scale, 1.1 by default. One found at 1.3
    // drops to the start scale and grows back to 1.3.
    if (target == 1.0f) {
        target = _endScale;
    }
    transform->SetLocalScale(Engine::Vector3(_startScale, _startScale, _startScale));
    _shakeTween = Engine::Tweens::Scale(transform, target, _upScaleLength).SetEase(_animationCurve);
    _shakeTween->OnComplete([this, instantShake] {
        _shakeTween.reset();
        _cachedScale = -1.0f;
        if (_returnToBaseSize || instantShake) {
            Engine::Tweens::Scale(GetTransform(), _startScale, _downScaleLength);
        }
    });
}

void ButtonShake::StopShake() {
    if (_cachedScale != -1.0f) {
        GetTransform()->SetLocalScale(Engine::Vector3(_cachedScale, _cachedScale, _cachedScale));
    }
    if (_shakeTween) {
        _shakeTween->Kill();
        _shakeTween.reset();
    }
}

} // namespace UI::Panels
