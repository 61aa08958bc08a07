#pragma once

#include "engine/render/Texture2D.h"
#include "engine/render/TextureLook.h"

#include <memory>
#include <string>

namespace Engine {

/// Paints procedural textures for 3D materials: the background colour with the pattern over it,
/// edges smoothed by sampling each pixel 4 x 4 times. Patterns repeat exactly across the image's
/// edges, so a scrolling offset wraps without a seam. Pure.
class TexturePainter {
public:
    [[nodiscard]] static std::shared_ptr<Texture2D> Paint(const TextureLook& look, std::string name);
    /// The colour at a point of the image in texture coordinates (u, v in [0, 1), v up), unsmoothed.
    [[nodiscard]] static Color Sample(const TextureLook& look, float u, float v);
};

} // namespace Engine
