#pragma once

#include "engine/render/ParticleSystem.h"

#include <string_view>

namespace Engine {

class IGlyphAtlas;

/// Spells a text with particles, one per character, for a ParticleSystemRenderer that draws glyphs:
/// each particle's first custom value holds its atlas cell (x) and its offset across the screen
/// from the text's centre (y, in particle heights), so the characters stay side by side, centred on
/// the emit position, as the particles move together.
class GlyphParticles {
public:
    /// Emits the characters of `utf8` that the atlas holds with `params` (every particle the same
    /// start values); returns how many were emitted (fewer when the system is full).
    static int Emit(ParticleSystem& system, std::string_view utf8, const ParticleEmitParams& params,
                    const IGlyphAtlas& atlas);
};

} // namespace Engine
