#pragma once

#include "engine/assets/ColorJson.h"
#include "engine/assets/EnumJson.h"
#include "engine/core/Color.h"
#include "engine/storage/Json.h"

#include <array>

namespace Engine {

/// What a procedural texture repeats. Stripes run across the image; chevrons point up the image
/// (towards v = 1, the way a strip's arrows point); checkers alternate the two colours.
enum class TexturePattern { Solid, Stripes, Chevrons, Checker };

/// The names texture assets use for the patterns, in the enumeration's order.
inline constexpr std::array<const char*, 4> TexturePatternNames = {"Solid", "Stripes", "Chevrons", "Checker"};

/// How a named texture of 3D materials looks, since the game ships no art: a background colour with
/// a pattern in a second colour, repeated `count` times up the image, and its size in pixels.
///
/// A texture asset (assets/config/textures/<name>.json) is one look:
///
///     { "pattern": "Chevrons", "color": "#2F7BEA", "patternColor": "#FFFFFF", "count": 4,
///       "thickness": 0.3, "size": [64, 256] }
///
/// Every member is optional; a bad value fails naming its member.
struct TextureLook {
    TexturePattern pattern = TexturePattern::Solid;
    Color color = Color::White();
    Color patternColor = Color::Black();
    /// Repeats up the image (checkers: cells along each side), 1 to 64.
    int count = 1;
    /// The share of each repeat the pattern covers, above 0 and below 1 (not used by checkers).
    float thickness = 0.5f;
    /// Pixels, each side from 1 to 1024.
    std::array<int, 2> size{64, 64};

    bool operator==(const TextureLook&) const = default;
};

namespace Json {

template <>
struct Adapter<TexturePattern> {
    static void Read(const Value& json, TexturePattern& out, Reader& reader) {
        ReadEnumName(json, out, reader, TexturePatternNames);
    }
    static Value Write(TexturePattern pattern, Writer&) {
        return WriteEnumName(pattern, TexturePatternNames);
    }
};

template <>
struct Adapter<TextureLook> {
    static void Read(const Value& json, TextureLook& out, Reader& reader);
    static Value Write(const TextureLook& look, Writer& writer);
};

} // namespace Json

} // namespace Engine
