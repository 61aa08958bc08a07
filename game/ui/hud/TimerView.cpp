/*
 * Turns a stream of second values into clock text, outline fades and pulses. SetViews supplies the
 * views, of which the text and the animator may be missing. SetSeconds drops a repeated value, so
 * passing the same second many times adds no pulses. Pulse can also be called directly, and it
 * counts and records its trigger even when nothing can be animated.
 */
#include "game/ui/hud/TimerView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"

#include <cstdio>

namespace UI::Hud {

// Minutes are not wrapped into hours: 3600 gives "60:00".
std::string TimerView::Format(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void TimerView::SetViews(Engine::Text* text, std::vector<Engine::Image*> outlines,
                         Engine::Animator* animator) {
    _text = Engine::Ref<Engine::Text>(text);
    _animator = Engine::Ref<Engine::Animator>(animator);
    _outLines.clear();
    for (Engine::Image* outline : outlines) {
        outline->SetColor(Engine::Color(1, 1, 1, 0));
        _outLines.emplace_back(outline);
    }
}

void TimerView::SetSeconds(int seconds) {
    if (seconds == _seconds) {
        return;
    }
    if (Engine::Text* text = _text.Get()) {
        text->SetText(Format(seconds));
    }
    _seconds = seconds;
    // 20 only pulses, 15 does neither, 9 fades the outlines and pulses; 10 and 0 take this first
    // branch, so they start no fade.
    if (seconds % 10 == 0) {
        Pulse();
    } else if (seconds <= 10) {
        for (const Engine::Ref<Engine::Image>& outline : _outLines) {
            if (Engine::Image* image = outline.Get()) {
                // Despite the field's name, this is the length of a fade in, to full alpha.
                Engine::Tweens::Fade(image, 1.0f, _outlinesFadeOutTime);
            }
        }
        Pulse();
    }
}

void TimerView::Pulse() {
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundPulseTimeOut();
    }
    _lastTrigger = IsTutorial ? TutorialTrigger : PulseTrigger;
    ++_pulseCount;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(_lastTrigger);
    } else if (Engine::Text* text = _text.Get()) {
        // Without an authored animator the text itself gives the beat.
        Engine::Tweens::Kill(text->GetTransform(), true);
        // Killing earlier tweens first keeps quick beats from stacking their scale.
        Engine::Tweens::PunchScale(text->GetTransform(), {0.18f, 0.18f, 0.18f}, 0.3f, 6, 0.5f);
    }
}

} // namespace UI::Hud
