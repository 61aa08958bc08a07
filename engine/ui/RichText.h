#pragma once

#include "engine/ui/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Reads the tags of rich text into runs a renderer can lay out. Pure: no state, no engine needed.
///
/// Tags understood (names are case-insensitive, values may be quoted):
/// - `<sprite name=X>` (also `<sprite="asset" name=X>`) and `<sprite=N>` (by index): an inline picture;
/// - `<size=N>`, `<size=N%>`, `<size=+N>`/`<size=-N>`, closed by `</size>` or lasting to the end;
/// - `<space=N>` or `<space=Nem>`: horizontal space in pixels or in font sizes;
/// - `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=#RGB>` or a few names, closed by `</color>`;
/// - `<b>`, `<i>` and their closing tags; `<br>` and "\n" break the line.
/// Anything else between angle brackets is kept as text, as is a tag with a value it cannot read.
/// A closing tag with nothing open is dropped. A colour tag's alpha is multiplied by the base
/// colour's alpha, so fading the text fades its coloured parts too.
class RichText {
public:
    [[nodiscard]] static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base = {});
    /// The runs of text without tags: only line breaks split it.
    [[nodiscard]] static std::vector<TextRun> ParsePlain(std::string_view text, const TextStyle& base = {});
    /// The visible characters: text runs joined, line breaks as "\n", sprites and spaces left out.
    [[nodiscard]] static std::string StripTags(std::string_view text);
};

} // namespace Engine
