#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Engine {

/// The look of a stretch of text.
struct TextStyle {
    float fontSize = 36.0f;
    Color color = Color::White();
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

/// One piece of laid-out rich text, in reading order.
struct TextRun {
    enum class Kind {
        Text,      ///< `text` holds the characters (UTF-8), without line breaks
        Sprite,    ///< an inline picture: `text` holds its name (or is empty and `spriteIndex` is set)
        Space,     ///< horizontal space of `space` pixels
        LineBreak, ///< the next run starts a new line
    };

    Kind kind = Kind::Text;
    std::string text;
    int spriteIndex = -1;
    float space = 0.0f;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

} // namespace Engine
