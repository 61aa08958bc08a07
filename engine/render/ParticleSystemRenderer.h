#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

enum class ParticleRenderMode {
    Billboard, ///< rectangles facing the camera
    Stretch    ///< rectangles facing the camera, drawn out along each particle's velocity
};

/// Data a particle shader may read per vertex. The built-in drawing uses position, colour and
/// the first texture coordinate; the list is kept for materials that read more.
enum class ParticleVertexStream { Position, Color, UV, UV2, Custom1XYZW, Custom2XYZW };

/// Draws the particles of the ParticleSystem on its object, unlit, with its material's colour
/// and texture times each particle's colour.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;

    [[nodiscard]] ParticleRenderMode RenderMode() const { return _mode; }
    void SetRenderMode(ParticleRenderMode mode) { _mode = mode; }
    /// Stretch mode: extra length per unit of speed.
    [[nodiscard]] float VelocityScale() const { return _velocityScale; }
    void SetVelocityScale(float scale) { _velocityScale = scale; }
    /// Stretch mode: length as a multiple of the particle's size.
    [[nodiscard]] float LengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale) { _lengthScale = scale; }

    /// Each particle draws a glyph of the current glyph atlas (GlyphAtlas::Current) instead of the
    /// material's texture: its first custom value's x is the atlas cell, y its offset across the screen
    /// in particle heights (see GlyphParticles). The glyph is as high as the particle, as wide as its
    /// cell's shape, in the particle's colour.
    [[nodiscard]] bool DrawsGlyphs() const { return _glyphs; }
    void SetDrawsGlyphs(bool glyphs) { _glyphs = glyphs; }

    [[nodiscard]] const std::vector<ParticleVertexStream>& ActiveVertexStreams() const { return _streams; }
    void SetActiveVertexStreams(std::vector<ParticleVertexStream> streams) { _streams = std::move(streams); }

    void Collect(RenderCollector& collector) const override;

private:
    ParticleRenderMode _mode = ParticleRenderMode::Billboard;
    float _velocityScale = 0.0f;
    float _lengthScale = 2.0f;
    bool _glyphs = false;
    std::vector<ParticleVertexStream> _streams{ParticleVertexStream::Position, ParticleVertexStream::Color,
                                               ParticleVertexStream::UV};
};

} // namespace Engine
