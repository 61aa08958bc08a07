#pragma once

namespace UI::Panels {

/// The pulse of the menu's play text: its alpha goes to the minimum and back to the maximum, each
/// way over the fade time.
struct TextFadeAnimationConfig {
    float _fadeTime = 0.6f;
    float _maxFade = 1.0f;
    float _minFade = 0.35f;

    template <class V>
    void Fields(V& v) {
        v("_fadeTime", _fadeTime);
        v("_maxFade", _maxFade);
        v("_minFade", _minFade);
    }
};

} // namespace UI::Panels
