/*
 * Reads and writes a TextureLook as JSON through one shared field list, then checks the ranges
 * that the field types cannot express.
 */
#include "engine/render/TextureLook.h"

#include "engine/storage/JsonNumbers.h"

#include <string>

namespace Engine::Json {

namespace {

constexpr int MaxSide = 1024;
constexpr int MaxCount = 64;

struct LookFields {
    TextureLook look;

    template <class V>
    void Fields(V& v) {
        v("pattern", look.pattern);
        v("color", look.color);
        v("patternColor", look.patternColor);
        v("count", look.count);
        v("thickness", look.thickness);
        v("size", look.size);
    }
};

// The scope must stay alive while Fail runs, so that the error names the member.
[[noreturn]] void FailAt(Reader& reader, const char* member, const std::string& message) {
    auto scope = reader.Member(member);
    reader.Fail(message);
}

} // namespace

void Adapter<TextureLook>::Read(const Value& json, TextureLook& out, Reader& reader) {
    // Works on a copy that starts from the caller's values: members absent from the JSON keep
    // them, and a failed check leaves `out` untouched.
    LookFields f{out};
    reader.Read(json, f);
    if (f.look.count < 1 || f.look.count > MaxCount) {
        FailAt(reader, "count", "must be from 1 to 64, found " + std::to_string(f.look.count));
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too.
    if (!(f.look.thickness > 0.0f && f.look.thickness < 1.0f)) {
        FailAt(reader, "thickness", "must be above 0 and below 1, found " + ShortestText(f.look.thickness));
    }
    for (size_t i = 0; i < 2; ++i) {
        if (f.look.size[i] < 1 || f.look.size[i] > MaxSide) {
            auto scope = reader.Member("size");
            auto element = reader.Element(i);
            reader.Fail("each side must be from 1 to 1024 pixels, found " + std::to_string(f.look.size[i]));
        }
    }
    out = f.look;
}

Value Adapter<TextureLook>::Write(const TextureLook& look, Writer& writer) {
    LookFields f{look};
    return writer.Write(f);
}

} // namespace Engine::Json
