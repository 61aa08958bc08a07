#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderTexture.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

/// One flat-coloured triangle, projected and ready to fill: the unit the backend rasterises.
struct RenderTriangle {
    /// Pixels of the pass's target, origin bottom-left, y up.
    std::array<Vector2, 3> points;
    /// Texture coordinates in [0, 1]; used only with a texture.
    std::array<Vector2, 3> uv;
    /// Shaded, fogged colour; the alpha is the opacity.
    Color color;
    /// Drawn multiplied by the colour; none for a plain fill. Owned by a material, so valid
    /// until the scene next changes.
    const Texture* texture = nullptr;
    /// The material's texture offset (the backend wraps the image by it).
    Vector2 textureOffset;
};

/// What one camera draws, back to front.
struct CameraPass {
    /// The texture drawn into; none for the screen.
    std::shared_ptr<RenderTexture> target;
    int targetWidth = 0;
    int targetHeight = 0;
    /// The camera's rect in pixels of the target (origin bottom-left).
    Rect viewport;
    bool clear = true;
    Color clearColor;
    std::vector<RenderTriangle> triangles;
};

/// Flat drawing into a texture that the 3D passes then show (a world-space canvas's picture). The
/// texture is cleared to transparent first; positions are its pixels, origin bottom-left.
struct TexturePicture {
    std::shared_ptr<RenderTexture> target;
    DrawList2D drawing;
};

/// Everything the 3D scene draws in one frame, in drawing order: the pictures, then the passes into
/// textures, then the screen's, each group of passes by camera depth.
struct RenderFrame {
    std::vector<TexturePicture> pictures;
    std::vector<CameraPass> passes;
};

} // namespace Engine
