#pragma once

namespace UI::Extensions {

/// How a text pulses: its alpha goes to MinFade and back to MaxFade, FadeTime seconds each way
/// (assets/config/text-fades/<name>.json).
class TextFadeAnimationConfig {
public:
    TextFadeAnimationConfig() = default;
    TextFadeAnimationConfig(float fadeTime, float maxFade, float minFade)
        : _fadeTime(fadeTime), _maxFade(maxFade), _minFade(minFade) {}

    [[nodiscard]] float FadeTime() const { return _fadeTime; }
    [[nodiscard]] float MaxFade() const { return _maxFade; }
    [[nodiscard]] float MinFade() const { return _minFade; }

    template <class V>
    void Fields(V& v) {
        v("_fadeTime", _fadeTime);
        v("_maxFade", _maxFade);
        v("_minFade", _minFade);
    }

private:
    float _fadeTime = 0.0f;
    float _maxFade = 0.0f;
    float _minFade = 0.0f;
};

} // namespace UI::Extensions
