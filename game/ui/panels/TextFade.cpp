/*
 * Runs the text's alpha pulse as one looping tween sequence.
 */
#include "game/ui/panels/TextFade.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace UI::Panels {

void TextFade::Start() {
    Engine::Text* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    // Ends a pulse already running, so a second Start never leaves two sequences driving one
    // alpha.
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(
        Engine::Tweens::Fade(text, _textFadeAnimationConfig._minFade, _textFadeAnimationConfig._fadeTime)
            .SetEase(Engine::Ease::Linear));
    _sequence.Append(
        Engine::Tweens::Fade(text, _textFadeAnimationConfig._maxFade, _textFadeAnimationConfig._fadeTime)
            .SetEase(Engine::Ease::Linear));
    // One loop is two fades, 1.2 s with the default fade time.
    _sequence.SetLoops(-1, Engine::LoopType::Restart);
    _sequence.SetTarget(text);
}

} // namespace UI::Panels
