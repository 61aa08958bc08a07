/*
 * Turns a string into styled runs on demand and measures them for layout. Setters that change how
 * the string is read drop the cached runs, and the next call to Runs() parses again.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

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

// The cache also remembers the base style it was parsed with, so a new font size or colour causes
// a fresh parse without its setter clearing `_parsed`.
const std::vector<TextRun>& Text::Runs() const {
    TextStyle style{_fontSize, GetColor(), false, false};
    if (!_parsed || !(style == _parsedStyle)) {
        _runs = _richText ? RichText::Parse(_text, style) : RichText::ParsePlain(_text, style);
        _parsedStyle = style;
        _parsed = true;
    }
    return _runs;
}

// Lays the runs out at scale 1, first unwrapped for the width. A second pass at the current width
// replaces only the height, so wrapping never narrows the width asked for.
std::optional<Vector2> Text::PreferredSize() const {
    TextLayoutSettings settings;
    settings.wrap = false;
    settings.spriteAspect = [this](const TextRun& run) {
        return SpriteLibrary::InlineAspect(run, _spriteAsset);
    };
    ITextMeasurer& measurer = TextMeasurer::Current();
    const std::vector<TextRun>& runs = Runs();
    Vector2 size = TextLayout::Layout(runs, settings, measurer).size;
    RectTransform* rect = GetRectTransform();
    if (_wordWrapping && rect != nullptr && rect->GetRect().width > 0.0f) {
        settings.wrap = true;
        settings.width = rect->GetRect().width;
        size.y = TextLayout::Layout(runs, settings, measurer).size.y;
    }
    return size;
}

} // namespace Engine
