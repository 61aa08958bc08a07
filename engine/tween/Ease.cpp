/*
 * Maps linear progress t to eased progress that starts at 0 and ends at 1. Evaluate selects the
 * formula; k shapes the Back and Elastic curves and period the Elastic ones. In and Out forms
 * mirror each other, In(t) = 1 - Out(1 - t), and the InOut forms join a half-size In and Out at
 * 0.5. t is not clamped.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Engine::Eases {

namespace {
constexpr float HalfPi = Mathf::PI * 0.5f;
constexpr float TwoPi = Mathf::PI * 2.0f;

float OutBounce(float t) {
    // n is d squared, so the first arc reaches 1 at t = 1/d. The later arcs are the same parabola,
    // centred on their own stretch and raised to touch 1 at its ends: the second spans 0.5/d to
    // each side, which adds 0.25 to its low point of 0.75. At t = 0.5 it gives 0.765625.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic wave leaving 1 at t = 0 and settling at 0: amplitude a, period p (fractions of the span).
float ElasticDecay(float t, float a, float p) {
    // The shift s makes the sine -1/a at t = 0, so the result starts at -1 whatever the amplitude.
    // asin has no value for arguments above 1, so smaller amplitudes take p/4, the shift for a =
    // 1, and are then raised to 1.
    float s = a < 1.0f ? p / 4.0f : p / TwoPi * std::asin(1.0f / a);
    if (a < 1.0f) {
        a = 1.0f;
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / p);
}
} // namespace

float Evaluate(Ease ease, float t, float k, float period) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) {
            return 4.0f * t * t * t;
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1.0f;
        // An even power loses the sign of u, so it is subtracted from 1; the odd-power curves add
        // it.
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) {
            return 8.0f * t * t * t * t;
        }
        float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) {
            return 16.0f * t * t * t * t * t;
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // The power is still about 0.001 at t = 0, so the exact 0 is returned separately.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f) {
            return 0.0f;
        }
        if (t >= 1.0f) {
            return 1.0f;
        }
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        // fmax keeps the root real when t lies outside the unit range.
        return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc: {
        float u = t - 1.0f;
        return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) {
            return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::InBack:
        // With k above 0 the curve first dips below 0: k = 1 and t = 0.25 give -0.03125.
        return t * t * ((k + 1.0f) * t - k);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((k + 1.0f) * u + k) + 1.0f;
    }
    case Ease::InOutBack: {
        float s = k * 1.525f;
        if (t < 0.5f) {
            float u = 2.0f * t;
            return 0.5f * u * u * ((s + 1.0f) * u - s);
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return -ElasticDecay(1.0f - t, k, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        return ElasticDecay(t, k, period > 0.0f ? period : 0.3f) + 1.0f;
    case Ease::InOutElastic: {
        if (t <= 0.0f || t >= 1.0f) {
            return t <= 0.0f ? 0.0f : 1.0f;
        }
        // Each half is an elastic ease squeezed into half the span.
        float p = (period > 0.0f ? period : 0.45f) * 2.0f;
        // The inner time runs twice as fast as t, hence the doubled period: the default 0.45
        // becomes 0.9 there, one swing per 0.45 of t. At t = 0.5 the second half gives 0.5 * -1 +
        // 1 = 0.5.
        if (t < 0.5f) {
            return -0.5f * ElasticDecay(1.0f - 2.0f * t, k, p);
        }
        return 0.5f * ElasticDecay(2.0f * t - 1.0f, k, p) + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                        : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached for an ease value with no case above; progress stays linear.
    return t;
}

} // namespace Engine::Eases
