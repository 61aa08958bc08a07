#pragma once

namespace Engine {

/// Named eases: how a tween maps its normalised time (0..1) to progress (0 at the start, 1 at the
/// end). In eases start slowly, Out eases end slowly, InOut eases do both. Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Eases {

/// How far the Back eases overshoot when nothing else is asked.
inline constexpr float DefaultOvershoot = 1.70158f;

/// Progress of `ease` at normalised time `t` (0..1). `overshootOrAmplitude` is the overshoot of the
/// Back eases and the amplitude of the Elastic eases (at least 1); `period` is the Elastic period as
/// a fraction of the duration (0 picks the usual one).
[[nodiscard]] float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot,
                             float period = 0.0f);

} // namespace Eases

} // namespace Engine
