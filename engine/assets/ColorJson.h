/*
 * Converts between JSON strings and Color, leaving the hex digits to Color and reporting a string
 * it refuses as a reader failure.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/storage/Json.h"

namespace Engine::Json {

/// Colours in configuration assets are written as "#RRGGBB" or "#RRGGBBAA".
template <>
struct Adapter<Color> {
    static void Read(const Value& json, Color& out, Reader& reader) {
        if (!json.is_string()) {
            reader.FailExpected("a colour such as \"#FF8800\"", json);
        }
        const auto& text = json.get_ref<const std::string&>();
        // The '#' is required here, so "FF8800" is refused without asking FromHex.
        auto color = text.starts_with('#') ? Color::FromHex(text) : std::nullopt;
        if (!color) {
            reader.Fail("expected a colour such as \"#FF8800\" or \"#FF880080\", found \"" + text + "\"");
        }
        out = *color;
    }
    static Value Write(const Color& color, Writer&) { return Value("#" + color.ToHex()); }
};

} // namespace Engine::Json
