#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/TextFadeAnimationConfig.h"

namespace UI::Panels {

/// An endless linear pulse of a text's alpha (to the minimum, back to the maximum). Dispose, or
/// the text's end, stops it.
class TextFade {
public:
    TextFade(Engine::Text* text, const TextFadeAnimationConfig& config)
        : _text(text), _textFadeAnimationConfig(config) {}
    TextFade(const TextFade&) = delete;
    TextFade& operator=(const TextFade&) = delete;
    ~TextFade() { Dispose(); }

    void Start();
    void Dispose() { _sequence.Kill(); }

private:
    Engine::Ref<Engine::Text> _text;
    TextFadeAnimationConfig _textFadeAnimationConfig;
    Engine::Sequence _sequence;
};

} // namespace UI::Panels
