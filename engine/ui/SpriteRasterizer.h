#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SpriteLook.h"

#include <memory>

namespace Engine {

/// Paints procedural sprites into images: the shape filled with its colour, the border inside the
/// outline, edges smoothed by sampling each pixel 4 x 4 times. The glyph is not painted (it needs a
/// font): the renderer draws it as text over the image. Pure.
class SpriteRasterizer {
public:
    /// The look painted at `width` x `height` pixels (each at least 1); the border scales with the
    /// image against the look's own size.
    [[nodiscard]] static std::shared_ptr<Texture2D> Rasterize(const SpriteLook& look, int width, int height);

    /// The colour of one pixel of that image, premultiplied alpha undone (clear outside the shape).
    [[nodiscard]] static Color Pixel(const SpriteLook& look, int width, int height, int x, int y);

    /// The image drawn for a sprite that has no look: a magenta and black checkerboard.
    [[nodiscard]] static std::shared_ptr<Texture2D> Placeholder();
};

} // namespace Engine
