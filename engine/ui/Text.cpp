#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

#include <cmath>

namespace Engine {

void Text::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    _parsed = false;
}

void Text::SetFontSize(float size) {
    _fontSize = std::isfinite(size) && size > 0.0f ? size : 0.0f;
}

void Text::SetRichTextEnabled(bool enabled) {
    if (enabled != _richText) {
        _richText = enabled;
        _parsed = false;
    }
}

const std::vector<TextRun>& Text::Runs() const {
    TextStyle style{_fontSize, GetColor(), false, false};
    if (!_parsed || !(style == _parsedStyle)) {
        _runs = _richText ? RichText::Parse(_text, style) : RichText::ParsePlain(_text, style);
        _parsedStyle = style;
        _parsed = true;
    }
    return _runs;
}

} // namespace Engine
