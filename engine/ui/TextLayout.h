#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The box rich text is laid out in, and how.
struct TextLayoutSettings {
    /// The box's width in output pixels; with `wrap`, lines break before they pass it.
    float width = 0.0f;
    /// The box's height in output pixels, for vertical alignment.
    float height = 0.0f;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Output pixels per unit of the runs' font sizes and spaces (a canvas's scale).
    float scale = 1.0f;
    /// Width over height of an inline sprite; square when not given or not positive.
    std::function<float(const TextRun&)> spriteAspect;
};

/// A placed stretch of text in one style, or an inline sprite. Positions are in output pixels from
/// the box's top-left corner, x to the right and `top` downwards.
struct TextPiece {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    /// The characters, or the sprite's name (empty for a sprite given by index).
    std::string text;
    int spriteIndex = -1;
    /// The run's style with the font size in output pixels.
    TextStyle style;
    float x = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    int line = 0;
};

/// One line: where it starts, how wide its content is (trailing spaces left out) and how tall.
struct TextLine {
    float x = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    std::vector<TextLine> lines;
    /// The widest line and the lines' total height: what the text asks of a size fitter.
    Vector2 size;
};

/// Lays rich-text runs out in lines: words wrap at spaces (and between wide CJK characters), a word
/// longer than a whole line is broken between characters, spaces at the start of a wrapped line are
/// dropped, explicit line breaks and `<space>` gaps are kept. Pieces on a line share its bottom;
/// sprites are a font size high and centred on their line slot. Lines are aligned inside the box
/// as `alignment` says; text taller than the box spills over evenly as the alignment puts it. Pure.
class TextLayout {
public:
    [[nodiscard]] static TextLayoutResult Layout(const std::vector<TextRun>& runs,
                                                 const TextLayoutSettings& settings, ITextMeasurer& measurer);
};

} // namespace Engine
