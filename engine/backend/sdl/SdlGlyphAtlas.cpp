/*
 * Builds a fixed grid of white glyph images once, in the constructor, and afterwards only hands
 * out cells. A first pass over the characters finds a cell size that fits them, and a second draws
 * each glyph, copies its alpha into the texture and records its place and metrics. The font is
 * borrowed from SdlText, which keeps ownership.
 */
#include "engine/backend/sdl/SdlGlyphAtlas.h"

#include "engine/backend/sdl/SdlText.h"

#include <algorithm>

#include <SDL_ttf.h>

namespace Engine {

namespace {
constexpr int Columns = 16;
}

SdlGlyphAtlas::SdlGlyphAtlas(SdlText& text) {
    TTF_Font* font = text.UiFont(PixelSize);
    if (font == nullptr) {
        // A one-pixel texture keeps AtlasTexture non-null without a font, and the cells keep their
        // default values.
        _texture = std::make_shared<Texture2D>(1, 1, "GlyphAtlas");
        return;
    }
    // Rounds up so that a partly filled last row still gets space: 95 cells would need 6 rows of
    // 16.
    const int rows = (CellCount + Columns - 1) / Columns;
    const int cellHeight = std::max(TTF_FontHeight(font), 1);
    int cellWidth = 1;
    for (int i = 0; i < CellCount; ++i) {
        int advance = 0;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (TTF_GlyphMetrics(font, static_cast<Uint16>(FirstCharacter + static_cast<char32_t>(i)), &minX,
                             &maxX, &minY, &maxY, &advance) == 0) {
            cellWidth = std::max({cellWidth, advance, maxX});
        }
    }
    cellWidth += 2; // room for the smoothing around a glyph's image
    _texture = std::make_shared<Texture2D>(cellWidth * Columns, cellHeight * rows, "GlyphAtlas");
    const float textureWidth = static_cast<float>(_texture->Width());
    const float textureHeight = static_cast<float>(_texture->Height());
    for (int i = 0; i < CellCount; ++i) {
        const auto character = static_cast<Uint16>(FirstCharacter + static_cast<char32_t>(i));
        const int x0 = (i % Columns) * cellWidth;
        // Cell 0 sits in the top row. With 6 rows, cell 17 goes to column 1 of row 4 counted from
        // the bottom.
        const int y0 = (rows - 1 - i / Columns) * cellHeight; // rows run bottom-up
        int advance = 0;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics(font, character, &minX, &maxX, &minY, &maxY, &advance);
        // Starts from the advance, so a character without an image, such as a failed render, still
        // gets a usable width of at least 1.
        int width = std::clamp(advance, 1, cellWidth);
        if (SDL_Surface* glyph = TTF_RenderGlyph_Blended(font, character, SDL_Color{255, 255, 255, 255})) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0)) {
                width = std::clamp(std::max(width, rgba->w), 1, cellWidth);
                SDL_LockSurface(rgba);
                for (int sy = 0; sy < std::min(rgba->h, cellHeight); ++sy) {
                    // Rows are stepped by pitch because SDL may pad them beyond width times 4
                    // bytes.
                    const auto* row = static_cast<const Uint8*>(rgba->pixels) + sy * rgba->pitch;
                    for (int sx = 0; sx < std::min(rgba->w, cellWidth); ++sx) {
                        // RGBA32 fixes the byte order in memory as R, G, B, A on any machine, so
                        // offset 3 is alpha.
                        const float alpha = static_cast<float>(row[sx * 4 + 3]) / 255.0f;
                        // Surface row 0 is the glyph's top and goes to the cell's highest y, as
                        // the texture runs bottom-up.
                        _texture->SetPixel(x0 + sx, y0 + cellHeight - 1 - sy, {1, 1, 1, alpha});
                    }
                }
                SDL_UnlockSurface(rgba);
                SDL_FreeSurface(rgba);
                _hasGlyphs = true;
            }
            SDL_FreeSurface(glyph);
        }
        GlyphCell& cell = _cells[static_cast<size_t>(i)];
        cell.uv = {static_cast<float>(x0) / textureWidth, static_cast<float>(y0) / textureHeight,
                   static_cast<float>(width) / textureWidth, static_cast<float>(cellHeight) / textureHeight};
        cell.size = {static_cast<float>(width), static_cast<float>(cellHeight)};
        // The advance is kept apart from the cell's width, which can be larger when the image
        // reaches past it.
        cell.advance = static_cast<float>(advance);
    }
    _texture->Apply();
}

const GlyphCell& SdlGlyphAtlas::Cell(int index) const {
    // An index out of range gives the first or last cell instead of reading outside the array.
    return _cells[static_cast<size_t>(std::clamp(index, 0, CellCount - 1))];
}

} // namespace Engine
