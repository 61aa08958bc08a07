#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/ui/extensions/TextFadeAnimationConfig.h"

namespace UI::Extensions {

/// A text's endless pulse (the menu's play text): Start fades it to the lowest alpha and back to
/// the highest, linearly, over and over, until Dispose (or the text's destruction) ends it.
class TextFade {
public:
    TextFade(Engine::Text* text, const TextFadeAnimationConfig& textFadeAnimationConfig);
    ~TextFade() { Dispose(); }
    TextFade(const TextFade&) = delete;
    TextFade& operator=(const TextFade&) = delete;

    void Start();
    void Dispose();

private:
    Engine::Ref<Engine::Text> _text;
    TextFadeAnimationConfig _textFadeAnimationConfig;
    Engine::Sequence _sequence;
};

} // namespace UI::Extensions
