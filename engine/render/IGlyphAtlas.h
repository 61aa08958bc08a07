#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// One character's place in a glyph atlas.
struct GlyphCell {
    /// The cell in the atlas texture, in texture coordinates (v up); the glyph is white on clear.
    Rect uv;
    /// The cell's size in pixels at the atlas's font size (the line's full height).
    Vector2 size;
    /// How far the next character starts, in pixels at the atlas's font size.
    float advance = 0.0f;
};

/// Characters of the UI font drawn once into one texture, for text drawn as particles (floating
/// numbers). Every atlas holds the same characters in the same order, so a cell index stands for
/// the same character headless and in the window: the printable ASCII characters, ' ' to '~'.
class IGlyphAtlas {
public:
    static constexpr char32_t FirstCharacter = U' ';
    static constexpr char32_t LastCharacter = U'~';
    static constexpr int CellCount = static_cast<int>(LastCharacter - FirstCharacter) + 1;

    /// The cell of a character, or -1 when no atlas holds it.
    [[nodiscard]] static int CellIndex(char32_t character);
    /// The cells of a UTF-8 text, in order; characters no atlas holds are left out.
    [[nodiscard]] static std::vector<int> CellIndices(std::string_view utf8);

    virtual ~IGlyphAtlas() = default;

    /// The pixel size the glyphs were drawn at.
    [[nodiscard]] virtual float FontSize() const = 0;
    /// The cell at `index` (clamped to the cells there are).
    [[nodiscard]] virtual const GlyphCell& Cell(int index) const = 0;
    /// The image the cells are in.
    [[nodiscard]] virtual const std::shared_ptr<Texture2D>& AtlasTexture() const = 0;
};

} // namespace Engine
