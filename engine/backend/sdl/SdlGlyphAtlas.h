#pragma once

#include "engine/render/IGlyphAtlas.h"

#include <array>

namespace Engine {

class SdlText;

/// The glyph atlas drawn with the UI font when the backend starts: white glyphs on clear, 16 cells
/// to a row, each as high as the font's line and as wide as the glyph's own image.
class SdlGlyphAtlas final : public IGlyphAtlas {
public:
    static constexpr int PixelSize = 48;

    /// Draws the atlas; an atlas whose font is missing has empty cells (HasGlyphs false).
    explicit SdlGlyphAtlas(SdlText& text);

    [[nodiscard]] bool HasGlyphs() const { return _hasGlyphs; }
    [[nodiscard]] float FontSize() const override { return static_cast<float>(PixelSize); }
    [[nodiscard]] const GlyphCell& Cell(int index) const override;
    [[nodiscard]] const std::shared_ptr<Texture2D>& AtlasTexture() const override { return _texture; }

private:
    std::array<GlyphCell, CellCount> _cells{};
    std::shared_ptr<Texture2D> _texture;
    bool _hasGlyphs = false;
};

} // namespace Engine
