/*
 * Turns a look into an image by evaluating the pattern at points in texture coordinates. Paint
 * averages a grid of Sample results for each pixel, which softens pattern edges, and publishes the
 * image once it is full.
 */
#include "engine/render/TexturePainter.h"

#include <cmath>

namespace Engine {

namespace {
constexpr int Samples = 4;

float Fraction(float x) {
    return x - std::floor(x);
}
} // namespace

Color TexturePainter::Sample(const TextureLook& look, float u, float v) {
    const float n = static_cast<float>(look.count);
    bool onPattern = false;
    switch (look.pattern) {
    case TexturePattern::Solid:
        break;
    case TexturePattern::Stripes:
        onPattern = Fraction(v * n) < look.thickness;
        break;
    case TexturePattern::Chevrons:
        // Bands bent back from the middle: the tip of each points up the image.
        onPattern = Fraction(v * n + std::abs(u - 0.5f)) < look.thickness;
        break;
    case TexturePattern::Checker: {
        // Neighbouring cells differ in parity. With count 2, (0.6, 0.1) is cell 1 + 0 = 1 and
        // takes the pattern colour; (0.6, 0.6) is 2 and takes the background.
        const auto cell = static_cast<long>(std::floor(u * n)) + static_cast<long>(std::floor(v * n));
        onPattern = cell % 2 != 0;
        break;
    }
    }
    return onPattern ? look.patternColor : look.color;
}

std::shared_ptr<Texture2D> TexturePainter::Paint(const TextureLook& look, std::string name) {
    // Looks passed straight to Add skip the JSON range checks, so the size is raised to at least
    // one pixel here.
    const int width = std::max(look.size[0], 1);
    const int height = std::max(look.size[1], 1);
    auto image = std::make_shared<Texture2D>(width, height, std::move(name));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spaced and
                    // never on its border.
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples) /
                                    static_cast<float>(width);
                    const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples) /
                                    static_cast<float>(height);
                    const Color c = Sample(look, u, v);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            }
            constexpr float count = Samples * Samples;
            image->SetPixel(x, y, {sum.r / count, sum.g / count, sum.b / count, sum.a / count});
        }
    }
    image->Apply();
    return image;
}

} // namespace Engine
