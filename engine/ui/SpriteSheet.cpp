/*
 * Converts a sprite look to and from JSON through a plain struct that mirrors its members and
 * carries their defaults. Reading fills that struct, checks each number against its range, and
 * only then builds the look, so a failed read leaves the caller's object untouched. Writing copies
 * the look into the same struct, which keeps the member names of both directions in one place.
 */
#include "engine/ui/SpriteSheet.h"

#include "engine/storage/JsonNumbers.h"

#include <cmath>

namespace Engine::Json {

namespace {

constexpr float MaxSide = 4096.0f;

/// The members of a look as written in a sheet.
struct LookFields {
    std::string name;
    SpriteShape shape = SpriteShape::Rectangle;
    Color color = Color::White();
    float cornerRadius = 0.25f;
    float border = 0.0f;
    Color borderColor = Color::Black();
    std::string glyph;
    Color glyphColor = Color::White();
    float glyphScale = 0.6f;
    std::array<float, 2> size{64.0f, 64.0f};

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("shape", shape);
        v("color", color);
        v("cornerRadius", cornerRadius);
        v("border", border);
        v("borderColor", borderColor);
        v("glyph", glyph);
        v("glyphColor", glyphColor);
        v("glyphScale", glyphScale);
        v("size", size);
    }
};

// The scope must be alive when Fail runs, so that the error carries the member's path.
[[noreturn]] void FailAt(Reader& reader, const char* member, const std::string& message) {
    auto scope = reader.Member(member);
    reader.Fail(message);
}

} // namespace

void Adapter<SpriteLook>::Read(const Value& json, SpriteLook& out, Reader& reader) {
    LookFields f;
    // Tested before reading, since afterwards an absent name would look the same as an empty one.
    if (json.is_object() && !json.contains("name")) {
        FailAt(reader, "name", "missing: every sprite needs a name");
    }
    reader.Read(json, f);
    if (f.name.empty()) {
        FailAt(reader, "name", "must not be empty");
    }
    for (size_t i = 0; i < 2; ++i) {
        // Ranges are written as a negated "is inside" test so that NaN, which fails every
        // comparison, is refused too.
        if (!(f.size[i] >= 1.0f && f.size[i] <= MaxSide)) {
            auto scope = reader.Member("size");
            auto element = reader.Element(i);
            reader.Fail("each side must be from 1 to 4096 pixels, found " + ShortestText(f.size[i]));
        }
    }
    if (!(f.cornerRadius >= 0.0f && f.cornerRadius <= 0.5f)) {
        FailAt(reader, "cornerRadius",
               "must be from 0 to 0.5 (of the shorter side), found " + ShortestText(f.cornerRadius));
    }
    // Relies on the size having passed its check above. A 64 x 32 sprite takes a border of up to
    // 32.
    if (!(f.border >= 0.0f && f.border <= std::min(f.size[0], f.size[1]))) {
        FailAt(reader, "border",
               "must be from 0 to the sprite's shorter side, found " + ShortestText(f.border));
    }
    if (!(f.glyphScale > 0.0f && f.glyphScale <= 2.0f)) {
        FailAt(reader, "glyphScale", "must be above 0 and at most 2, found " + ShortestText(f.glyphScale));
    }
    out = SpriteLook{
        std::move(f.name),  f.shape,      f.color,      f.cornerRadius,        f.border, f.borderColor,
        std::move(f.glyph), f.glyphColor, f.glyphScale, {f.size[0], f.size[1]}};
}

Value Adapter<SpriteLook>::Write(const SpriteLook& look, Writer& writer) {
    LookFields f{
        look.name,        look.shape, look.color,      look.cornerRadius, look.border,
        look.borderColor, look.glyph, look.glyphColor, look.glyphScale,   {look.size.x, look.size.y}};
    return writer.Write(f);
}

} // namespace Engine::Json
