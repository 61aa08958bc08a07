/*
 * Fades a canvas group by tweening its alpha, and blocks raycasts from the start of a closing fade
 * until an opening fade completes. FadeOut and FadeIn both go through Fade, and each keeps its own
 * tween handle so that a repeat in the same direction can stop the earlier one. Without a canvas
 * group the fade is skipped and the callback runs at once, so a waiting scene switch still goes
 * on.
 */
#include "game/shell/scenes/ScenesSwitcherView.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Core::Scenes {

void ScenesSwitcherView::SetCanvasGroup(Engine::CanvasGroup* canvasGroup) {
    _canvasGroup = canvasGroup;
}

void ScenesSwitcherView::SetFadeDuration(float seconds) {
    _fadeDuration = std::max(0.0f, seconds);
}

void ScenesSwitcherView::FadeOut(std::function<void()> onComplete) {
    _fadeOutTween = Fade(_fadeOutTween, 1.0f, std::move(onComplete));
}

void ScenesSwitcherView::FadeIn(std::function<void()> onComplete) {
    _fadeInTween = Fade(_fadeInTween, 0.0f, std::move(onComplete));
}

bool ScenesSwitcherView::NeedToKillTween(const Engine::Tween& tween) {
    return tween.IsActive();
}

Engine::Tween ScenesSwitcherView::Fade(Engine::Tween& previous, float alpha,
                                       std::function<void()> onComplete) {
    if (NeedToKillTween(previous)) {
        previous.Kill(false);
    }
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        Engine::Debug::LogError("The scene curtain has no canvas group; the fade is skipped");
        if (onComplete) {
            onComplete();
        }
        return {};
    }
    // While the curtain is closing or closed it takes the taps meant for what is behind it.
    if (alpha > 0.0f) {
        group->SetBlocksRaycasts(true);
    }
    Engine::TweenOf<float> tween = Engine::Tweens::To(group, &Engine::CanvasGroup::Alpha,
                                                      &Engine::CanvasGroup::SetAlpha, alpha, _fadeDuration);
    tween.SetEase(Engine::Ease::InOutBack);
    Engine::Ref<Engine::CanvasGroup> target = group;
    tween.OnComplete([target, alpha, onComplete = std::move(onComplete)] {
        // Taps are let through only when the curtain is fully open, and before `onComplete`, which
        // can therefore count on it. The group is tested because it may be gone by then.
        if (alpha <= 0.0f && target) {
            target->SetBlocksRaycasts(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    return tween;
}

} // namespace Core::Scenes
