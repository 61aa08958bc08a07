#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

#include <string>
#include <vector>

namespace Engine {

/// A graphic that shows a string. The string is kept exactly as given (tags included); `Runs()`
/// gives the renderer its rich-text reading, and the renderer lays the runs out inside the
/// rectangle. Layout groups and size fitters ask it for its size, measured with
/// TextMeasurer::Current() (an estimate headless, the real font in the window).
class Text final : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    [[nodiscard]] float FontSize() const { return _fontSize; }
    /// In canvas units; negative or non-finite sizes count as 0.
    void SetFontSize(float size);
    [[nodiscard]] TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    /// Whether tags are read (on by default); off shows them as typed.
    [[nodiscard]] bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);
    /// Whether the renderer wraps lines at the rectangle's width (on by default).
    [[nodiscard]] bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool enabled) { _wordWrapping = enabled; }
    /// The named set of pictures that `<sprite>` tags refer to ("" for the default set).
    [[nodiscard]] const std::string& SpriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(std::string asset) { _spriteAsset = std::move(asset); }

    /// The text read into runs, with the font size and colour as the base style. Colours in the runs
    /// are the text's own; the draw list multiplies in tint and group alpha.
    [[nodiscard]] const std::vector<TextRun>& Runs() const;

    /// The unwrapped width of the longest line, and the height of the lines as they wrap at the
    /// rectangle's current width (unwrapped when word wrapping is off), in canvas units.
    [[nodiscard]] std::optional<Vector2> PreferredSize() const override;

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrapping = true;
    std::string _spriteAsset;

    mutable std::vector<TextRun> _runs;
    mutable TextStyle _parsedStyle;
    mutable bool _parsed = false;
};

} // namespace Engine
