/*
 * Plays a button's state changes as an outline fade plus an animation clip, using the timings
 * copied in by Init. One tween handle is shared by the fades, so each change first stops the one
 * before.
 */
#include "game/ui/tabs/TabButtonView.h"

#include "engine/tween/UiTweens.h"
#include "framework/ui/animation/UiAnimationComponent.h"

namespace UI::Tabs {

void TabButtonView::SetActive() {
    // A fade still running or waiting out its delay would otherwise compete with the new one for
    // the outline's alpha.
    _fadeAnimation.Kill();
    if (Engine::Image* outline = _outlineImage.Get()) {
        _fadeAnimation = Engine::Tweens::Fade(outline, 1.0f, _tabButtonsConfig._animationShowFadeTime)
                             .SetDelay(_tabButtonsConfig._animationShowFadeDelay);
    }
    PlayClip(0);
}

void TabButtonView::SetNonActive() {
    _fadeAnimation.Kill();
    if (Engine::Image* outline = _outlineImage.Get()) {
        _fadeAnimation = Engine::Tweens::Fade(outline, 0.0f, _tabButtonsConfig._animationHideFadeTime);
    }
    PlayClip(1);
}

void TabButtonView::SetLocked() {
    SetNonActive();
    if (Engine::Image* icon = _icon.Get()) {
        // Neither of the other setters puts the former icon back.
        icon->SetSprite(_lockedSprite);
    }
}

void TabButtonView::PlayClip(int index) {
    if (Orvelle::Core::Ui::UiAnimationComponent* animation = _animation.Get()) {
        animation->PlayByIndex(index);
    }
}

} // namespace UI::Tabs
