/*
 * Lays a text out in a line, emits one particle per character and writes each one's cell and
 * offset into its first custom value.
 */
#include "engine/render/GlyphParticles.h"

#include "engine/render/IGlyphAtlas.h"

#include <vector>

namespace Engine {

int GlyphParticles::Emit(ParticleSystem& system, std::string_view utf8, const ParticleEmitParams& params,
                         const IGlyphAtlas& atlas) {
    const std::vector<int> cells = IGlyphAtlas::CellIndices(utf8);
    if (cells.empty()) {
        return 0;
    }
    // Widths in line heights: a particle is one line high.
    std::vector<float> starts;
    float width = 0.0f;
    for (int cell : cells) {
        const GlyphCell& glyph = atlas.Cell(cell);
        const float height = glyph.size.y > 0.0f ? glyph.size.y : 1.0f;
        // Stores the middle of the character. Two glyphs 16 wide and 32 high start at 0.25 and
        // 0.75 with a total width of 1, which gives offsets of -0.25 and 0.25.
        starts.push_back(width + glyph.size.x / height * 0.5f);
        width += glyph.advance / height;
    }
    const int before = system.ParticleCount();
    system.Emit(params, static_cast<int>(cells.size()));
    // Counted rather than assumed, because a full system takes fewer; the loop below then fills
    // only the particles that exist.
    const int emitted = system.ParticleCount() - before;
    std::vector<Vector4> custom;
    system.GetCustomParticleData(custom, ParticleCustomData::Custom1);
    for (int i = 0; i < emitted; ++i) {
        const auto k = static_cast<size_t>(i);
        custom[static_cast<size_t>(before + i)] = {static_cast<float>(cells[k]), starts[k] - width * 0.5f, 0,
                                                   0};
    }
    // The whole list is written back, so earlier particles keep the values just read.
    system.SetCustomParticleData(custom, ParticleCustomData::Custom1);
    return emitted;
}

} // namespace Engine
