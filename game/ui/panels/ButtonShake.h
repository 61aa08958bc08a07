#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenOf.h"

#include <optional>

namespace UI::Panels {

/// Makes a star grow when it is tapped: from the start scale to the end scale (or back to the scale it
/// had), and, when asked, back to the start scale.
class ButtonShake final : public Engine::Component {
public:
    /// Rewinds the running tweens, then grows the star; with `instantShake` (or _returnToBaseSize) it
    /// shrinks back once grown.
    void Shake(bool instantShake);
    /// Back to the scale the shake started from, and the shake ends.
    void StopShake();

    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _startScale = 1.0f;
    float _endScale = 1.1f;
    bool _returnToBaseSize = false;
    float _upScaleLength = 0.4f;
    float _downScaleLength = 0.2f;

private:
    std::optional<Engine::TweenOf<Engine::Vector3>> _shakeTween;
    float _cachedScale = -1.0f;
};

} // namespace UI::Panels
