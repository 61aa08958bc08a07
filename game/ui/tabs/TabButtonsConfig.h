#pragma once

namespace UI::Tabs {

/// The outline fades of the footer buttons, in seconds.
struct TabButtonsConfig {
    float _animationShowFadeTime = 0.15f;
    float _animationShowFadeDelay = 0.2f;
    float _animationHideFadeTime = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("_animationShowFadeTime", _animationShowFadeTime);
        v("_animationShowFadeDelay", _animationShowFadeDelay);
        v("_animationHideFadeTime", _animationHideFadeTime);
    }
};

} // namespace UI::Tabs
