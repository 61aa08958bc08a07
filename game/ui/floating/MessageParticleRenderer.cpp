/*
 * Draws each particle of the ParticleSystem on the same object as a row of glyph billboards.
 * Collect gets a particle's letters from Unpack, measures them in line heights, then adds one
 * billboard per drawable letter along the camera's right axis. Unpack reverses the packing done by
 * MessageParticleSystem, so the cell order, the digits per cell and the place of the count must
 * change on both sides together.
 */
#include "game/ui/floating/MessageParticleRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCollector.h"
#include "game/ui/floating/SymbolsTextureData.h"

#include <cmath>
#include <vector>

namespace UI::Floating {

namespace {

/// The three cells of one packed float.
void UnpackFloat(float value, std::vector<SymbolCell>& out) {
    // Digits come off the right end, so the array fills from the back and lost leading zeros
    // return: 304 reads as 000304, the cells (0, 0), (0, 3), (0, 4).
    int digits = static_cast<int>(std::lround(value));
    int cell[6];
    for (int i = 5; i >= 0; --i) {
        cell[i] = digits % 10;
        digits /= 10;
    }
    for (int i = 0; i < 3; ++i) {
        out.push_back(SymbolCell{cell[2 * i], cell[2 * i + 1]});
    }
}

} // namespace

std::string MessageParticleRenderer::Unpack(const Engine::Particle& particle,
                                            const SymbolsTextureData& symbols) {
    std::vector<SymbolCell> cells;
    for (const Engine::Vector4& stream : {particle.custom1, particle.custom2}) {
        UnpackFloat(stream.x, cells);
        UnpackFloat(stream.y, cells);
        UnpackFloat(stream.z, cells);
        UnpackFloat(stream.w, cells);
    }
    // The last float's third cell is (0, count): its last two digits.
    const int count = static_cast<int>(std::lround(particle.custom2.w)) % 100;
    std::string letters;
    // The bound of size - 1 keeps the count cell from being read as a letter, whatever count the
    // particle carries.
    for (int i = 0; i < count && i < static_cast<int>(cells.size()) - 1; ++i) {
        letters += symbols.CharacterAt(cells[static_cast<size_t>(i)]);
    }
    return letters;
}

void MessageParticleRenderer::Collect(Engine::RenderCollector& collector) const {
    const auto* system = GetComponent<Engine::ParticleSystem>();
    if (system == nullptr || _symbols == nullptr || system->ParticleCount() == 0) {
        return;
    }
    const Engine::IGlyphAtlas& atlas = Engine::GlyphAtlas::Current();
    // Works on a copy, so setting the atlas texture does not alter the shared material.
    Engine::Material material = *GetSharedMaterial();
    material.SetMainTexture(atlas.AtlasTexture());
    const Engine::Vector3 screenRight = collector.View().rotation * Engine::Vector3::Right();
    const Engine::ParticleOverLifetime& life = system->OverLifetime();
    for (const Engine::Particle& particle : system->Particles()) {
        const std::string letters = Unpack(particle, *_symbols);
        // Only the y size matters here; the row's width comes from the glyphs, not from the letter
        // count in x.
        const float height = particle.startSize.y;
        if (letters.empty() || height <= 0.0f) {
            continue;
        }
        Engine::Color color = particle.startColor;
        if (life.colorEnabled) {
            color = color *
                    Engine::Color::LerpUnclamped(life.startColor, life.endColor, particle.NormalizedAge());
        }
        // Widths in line heights, then centred on the particle.
        std::vector<int> cells;
        std::vector<float> starts;
        float width = 0.0f;
        for (char letter : letters) {
            const int index = Engine::IGlyphAtlas::CellIndex(static_cast<unsigned char>(letter));
            if (index < 0) {
                continue;
            }
            const Engine::GlyphCell& glyph = atlas.Cell(index);
            const float cellHeight = glyph.size.y > 0.0f ? glyph.size.y : 1.0f;
            cells.push_back(index);
            // Stores each glyph's centre, not its left edge. Two glyphs 0.4 wide with an advance
            // of 0.5 get 0.2 and 0.7 in a width of 1.0, so they are drawn at -0.3 and 0.2 line
            // heights from the particle.
            starts.push_back(width + glyph.size.x / cellHeight * 0.5f);
            width += glyph.advance / cellHeight;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            const Engine::GlyphCell& glyph = atlas.Cell(cells[i]);
            const float aspect = glyph.size.y > 0.0f ? glyph.size.x / glyph.size.y : 1.0f;
            Engine::Billboard billboard;
            billboard.center = particle.position + screenRight * ((starts[i] - width * 0.5f) * height);
            billboard.size = {height * aspect, height};
            billboard.color = color;
            billboard.uv = glyph.uv;
            collector.AddBillboard(billboard, material, SortingOrder());
        }
    }
}

} // namespace UI::Floating
