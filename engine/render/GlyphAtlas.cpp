/*
 * Provides the glyph atlas in use, with an estimated one as fallback, and maps characters to cell
 * indices. The estimate builds its texture and cell table once in its constructor, and lookups
 * only read them. GlyphAtlas keeps a single shared pointer to the atlas that was set; while it is
 * null, Current answers with the estimate, so callers get a usable atlas either way.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

/// Cells laid out 16 to a row in a texture of `cellWidth` x `cellHeight` cells.
constexpr int Columns = 16;

/// Sizes a character the way the estimated text measurer does; every cell is white.
class EstimatedGlyphAtlas final : public IGlyphAtlas {
public:
    static constexpr float Size = 32.0f;
    static constexpr float Spacing = 1.17f; // the estimated measurer's line height, in font sizes
    static constexpr float Width = 0.55f;
    static constexpr float SpaceWidth = 0.32f;

    EstimatedGlyphAtlas() {
        // Rounds up so a part-filled last row still gets space: 95 cells at 16 to a row need 6
        // rows.
        const int rows = (CellCount + Columns - 1) / Columns;
        const int cellWidth = static_cast<int>(Size);
        // The cast drops the fraction: 32 * 1.17 = 37.44 becomes 37 pixels, so the texture is 512
        // by 222.
        const int cellHeight = static_cast<int>(Size * Spacing);
        _texture = std::make_shared<Texture2D>(cellWidth * Columns, cellHeight * rows, "EstimatedGlyphs");
        _texture->Fill(Color::White());
        _texture->Apply();
        for (int i = 0; i < CellCount; ++i) {
            const bool space = static_cast<char32_t>(i) + FirstCharacter == U' ';
            // The cell reports its own width, 17.6 pixels or 10.24 for a space, although cells are
            // placed 32 pixels apart.
            const float width = (space ? SpaceWidth : Width) * Size;
            const float x = static_cast<float>((i % Columns) * cellWidth);
            // Rows fill from the top while v runs up, so cell 0 sits in the top row at y = 5 * 37
            // = 185.
            const float y = static_cast<float>((rows - 1 - i / Columns) * cellHeight);
            GlyphCell& cell = _cells[static_cast<size_t>(i)];
            cell.uv = {x / static_cast<float>(_texture->Width()), y / static_cast<float>(_texture->Height()),
                       width / static_cast<float>(_texture->Width()),
                       static_cast<float>(cellHeight) / static_cast<float>(_texture->Height())};
            cell.size = {width, static_cast<float>(cellHeight)};
            cell.advance = width;
        }
    }

    [[nodiscard]] float FontSize() const override { return Size; }
    [[nodiscard]] const GlyphCell& Cell(int index) const override {
        // An index of -1, which CellIndex gives for an unknown character, lands on cell 0, the
        // space.
        return _cells[static_cast<size_t>(std::clamp(index, 0, CellCount - 1))];
    }
    [[nodiscard]] const std::shared_ptr<Texture2D>& AtlasTexture() const override { return _texture; }

private:
    std::array<GlyphCell, CellCount> _cells{};
    std::shared_ptr<Texture2D> _texture;
};

std::shared_ptr<IGlyphAtlas>& CurrentAtlas() {
    static std::shared_ptr<IGlyphAtlas> current;
    return current;
}

IGlyphAtlas& Estimate() {
    // Built on the first call, so a program that sets its own atlas before asking for one does not
    // pay for this texture.
    static EstimatedGlyphAtlas estimate;
    return estimate;
}

} // namespace

int IGlyphAtlas::CellIndex(char32_t character) {
    return character >= FirstCharacter && character <= LastCharacter
               ? static_cast<int>(character - FirstCharacter)
               : -1;
}

std::vector<int> IGlyphAtlas::CellIndices(std::string_view utf8) {
    std::vector<int> cells;
    // Every byte of a character beyond ASCII is 0x80 or above, and no atlas holds such characters.
    for (char c : utf8) {
        // The cast keeps bytes from 0x80 up in the range 128 to 255, above '~', so a two-byte
        // character adds no cells instead of two wrong ones.
        if (int index = CellIndex(static_cast<unsigned char>(c)); index >= 0) {
            cells.push_back(index);
        }
    }
    return cells;
}

IGlyphAtlas& GlyphAtlas::Current() {
    const auto& current = CurrentAtlas();
    // The reference does not keep the atlas alive, so it should not be held across a Set or
    // Release.
    return current ? *current : Estimate();
}

void GlyphAtlas::Set(std::shared_ptr<IGlyphAtlas> atlas) {
    CurrentAtlas() = std::move(atlas);
}

void GlyphAtlas::Release(const IGlyphAtlas* atlas) {
    // The comparison lets an owner release late without removing an atlas that has since replaced
    // its own.
    if (CurrentAtlas().get() == atlas) {
        CurrentAtlas().reset();
    }
}

} // namespace Engine
