#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/render/Texture2D.h"

namespace Engine {

/// Fills a camera pass into a CPU image, without any backend: flat triangles in the pass's order,
/// blended by their alpha, textured ones multiplied by a Texture2D's nearest texel. The image is
/// cleared first when the pass clears. Used where a picture must be read back headless.
class SoftwareRasterizer {
public:
    static void Draw(const CameraPass& pass, Texture2D& target);
};

/// `source` scaled to `width` x `height` (bilinear), as a new image.
[[nodiscard]] std::shared_ptr<Texture2D> ScaleTexture(const Texture2D& source, int width, int height);

} // namespace Engine
