#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace Core::Scenes {

/// The full-screen curtain between gameplay scenes. FadeOut closes it (alpha to 1), FadeIn opens it
/// (alpha to 0). A fade still running in the same direction is killed first and its callback never
/// runs; a fade of the other direction is left alone.
class ScenesSwitcherView : public Engine::Component {
public:
    static constexpr float DefaultFadeDuration = 0.25f;

    /// The canvas group whose alpha is animated.
    void SetCanvasGroup(Engine::CanvasGroup* canvasGroup);
    [[nodiscard]] float FadeDuration() const { return _fadeDuration; }
    /// Seconds of game time per fade; negative values count as 0.
    void SetFadeDuration(float seconds);

    /// Animates the curtain to opaque, then calls `onComplete`.
    void FadeOut(std::function<void()> onComplete = {});
    /// Animates the curtain to transparent, then calls `onComplete`.
    void FadeIn(std::function<void()> onComplete = {});

    /// True when the tween exists and is still active.
    [[nodiscard]] static bool NeedToKillTween(const Engine::Tween& tween);

    template <class V>
    void Fields(V& v) {
        v("_fadeDuration", _fadeDuration);
    }

private:
    Engine::Tween Fade(Engine::Tween& previous, float alpha, std::function<void()> onComplete);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeDuration = DefaultFadeDuration;
    Engine::Tween _fadeInTween;
    Engine::Tween _fadeOutTween;
};

} // namespace Core::Scenes
