#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Json {

/// A JSON document in memory; objects keep their members in the order they were added.
using Value = nlohmann::ordered_json;

enum class Format {
    Compact,  ///< one line, no blanks
    Indented, ///< two spaces per level
};

/// The format ToText uses unless told otherwise; compact until someone sets it.
[[nodiscard]] Format DefaultFormat();
void SetDefaultFormat(Format format);

/// How deep arrays and objects may nest in parsed text: far beyond any save or asset, and shallow
/// enough that nothing that walks a value runs out of stack.
inline constexpr size_t MaxDepth = 256;

struct ParseOptions {
    /// A key given twice in one object is an error; otherwise the last one wins, in the place of
    /// the first.
    bool rejectDuplicateKeys = false;
};

/// The JSON text of a value, UTF-8; numbers as DoubleText writes them. Throws JsonError when a string
/// is not valid UTF-8 or a number is not finite.
[[nodiscard]] std::string Dump(const Value& json, Format format);
/// Parses JSON text in time linear in its length; a leading byte-order mark is skipped. Throws
/// JsonError naming line and column for text that is not JSON, and naming the field for a number
/// too large for a double, a duplicate key that is refused, or nesting deeper than MaxDepth.
[[nodiscard]] Value Parse(std::string_view text, const ParseOptions& options = {});

/// How a value reads in a message: "null", "true", "3.5", "\"ten\"", "an array", "an object".
[[nodiscard]] std::string Describe(const Value& json);

/// How many leading bytes of `text` are valid UTF-8 (all of them when it is valid).
[[nodiscard]] size_t ValidUtf8Length(std::string_view text);

} // namespace Engine::Json
