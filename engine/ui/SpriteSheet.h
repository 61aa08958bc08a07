#pragma once

#include "engine/assets/ColorJson.h"
#include "engine/assets/EnumJson.h"
#include "engine/storage/Json.h"
#include "engine/ui/SpriteLook.h"

#include <string>
#include <vector>

namespace Engine {

/// A sprite asset (assets/config/sprites/<name>.json): named looks in order. Rich text reaches a
/// sprite by name, or by its place in the sheet a text names (`<sprite=N>`). A sheet file reads:
///
///     { "sprites": [ { "name": "Coin", "shape": "Circle", "color": "#F2C230", "border": 4,
///                      "borderColor": "#B07A10", "glyph": "$", "glyphColor": "#7A4E00",
///                      "size": [64, 64] } ] }
///
/// Only "name" is required; the other members default as SpriteLook says.
struct SpriteSheet {
    std::vector<SpriteLook> sprites;

    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

namespace Json {

template <>
struct Adapter<SpriteShape> {
    static void Read(const Value& json, SpriteShape& out, Reader& reader) {
        ReadEnumName(json, out, reader, SpriteShapeNames);
    }
    static Value Write(SpriteShape shape, Writer&) { return WriteEnumName(shape, SpriteShapeNames); }
};

/// A look is read member by member, then checked: a bad value fails naming its member.
template <>
struct Adapter<SpriteLook> {
    static void Read(const Value& json, SpriteLook& out, Reader& reader);
    static Value Write(const SpriteLook& look, Writer& writer);
};

} // namespace Json

} // namespace Engine
