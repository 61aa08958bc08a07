#pragma once

namespace UI::Extra {

/// The timing of the extra-time and extra-hit offers.
struct ExtraScreenDataConfig {
    /// Length of the offer's countdown, in seconds.
    float TimeToHideScreen = 5.0f;
    /// Seconds before the decline button appears.
    float ShowNoThanksTime = 3.0f;
    /// Fade-in of the decline button, in seconds.
    float NoThanksFadeTime = 0.35f;
    /// The decline button's final opacity.
    float NoThanksAlfa = 0.6f;

    template <class V>
    void Fields(V& v) {
        v("TimeToHideScreen", TimeToHideScreen);
        v("ShowNoThanksTime", ShowNoThanksTime);
        v("NoThanksFadeTime", NoThanksFadeTime);
        v("NoThanksAlfa", NoThanksAlfa);
    }
};

} // namespace UI::Extra
