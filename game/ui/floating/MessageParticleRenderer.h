#pragma once

#include "engine/render/Renderer.h"

#include <string>

namespace Engine {
struct Particle;
}

namespace UI::Floating {

class SymbolsTextureData;

/// The particle texts' look: spells each particle of the ParticleSystem on its object from the
/// cells packed in its custom streams (see MessageParticleSystem), one glyph of the UI font's
/// atlas per letter, side by side across the particle, in the particle's colour.
class MessageParticleRenderer final : public Engine::Renderer {
public:
    void SetSymbols(const SymbolsTextureData* symbols) { _symbols = symbols; }

    /// The letters a particle carries.
    [[nodiscard]] static std::string Unpack(const Engine::Particle& particle,
                                            const SymbolsTextureData& symbols);

    void Collect(Engine::RenderCollector& collector) const override;

private:
    const SymbolsTextureData* _symbols = nullptr;
};

} // namespace UI::Floating
