/*
 * Runs a looping pair of alpha fades on a text, held in one sequence that Start rebuilds and
 * Dispose kills.
 */
#include "game/ui/extensions/TextFade.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace UI::Extensions {

TextFade::TextFade(Engine::Text* text, const TextFadeAnimationConfig& textFadeAnimationConfig)
    : _text(text), _textFadeAnimationConfig(textFadeAnimationConfig) {}

void TextFade::Start() {
    Engine::Text* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    // A second Start drops the running loop first, so two sequences never fight over the same
    // alpha.
    _sequence.Kill(false);
    const float time = _textFadeAnimationConfig.FadeTime();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tween(
        Engine::Tweens::Fade(text, _textFadeAnimationConfig.MinFade(), time).SetEase(Engine::Ease::Linear)));
    // Appended, so it starts when the first fade ends; one loop lasts twice FadeTime.
    _sequence.Append(Engine::Tween(
        Engine::Tweens::Fade(text, _textFadeAnimationConfig.MaxFade(), time).SetEase(Engine::Ease::Linear)));
    _sequence.SetLoops(-1, Engine::LoopType::Restart);
}

void TextFade::Dispose() {
    _sequence.Kill(false);
}

} // namespace UI::Extensions
