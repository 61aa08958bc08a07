/*
 * Paints sprite looks into textures on the CPU. Outline gives a signed distance to the shape's
 * edge, negative inside; Sample evaluates it at a grid of points within a pixel and averages the
 * fill and border colours it finds. Rasterize does this for a whole image and Pixel for a single
 * one, through the same steps, so their colours agree. The look's glyph is not painted here.
 */
#include "engine/ui/SpriteRasterizer.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {

namespace {

// Per axis, so a pixel takes 16 samples and the edge of an opaque shape has alpha in steps of
// 1/16.
constexpr int Subsamples = 4;

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

/// Distance from p to the segment ab.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    Vector2 ap = p - a;
    float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // `t` is how far along the segment the nearest point lies, clamped to its ends. From (0,0) to
    // (10,0) with p at (13,4), 1.3 becomes 1 and the distance is 5. A segment of no length is
    // treated as a point.
    float t =
        lengthSquared > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(ap.x - ab.x * t, ap.y - ab.y * t);
}

/// A polygon's signed distance: negative inside (even-odd rule).
float PolygonDistance(Vector2 p, const std::vector<Vector2>& polygon) {
    float distance = std::numeric_limits<float>::max();
    bool inside = false;
    // `j` trails `i` and starts at the last vertex, so the closing edge is included.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[i];
        Vector2 b = polygon[j];
        distance = std::min(distance, SegmentDistance(p, a, b));
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // first test skips horizontal edges, which keeps the division from being by zero, and
        // counts a vertex shared by two edges consistently.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

/// The outline of a look in an image `w` x `h` pixels, as a signed distance in pixels.
class Outline {
public:
    // Polygon corners are computed once here, since Distance runs 16 times per pixel. Y grows
    // upwards: the triangle's tip is at `h`.
    Outline(const SpriteLook& look, float w, float h) : _look(look), _w(w), _h(h) {
        const float cx = w * 0.5f;
        const float cy = h * 0.5f;
        switch (look.shape) {
        case SpriteShape::Triangle:
            _polygon = {{0, 0}, {cx, h}, {w, 0}};
            break;
        case SpriteShape::Diamond:
            _polygon = {{cx, 0}, {0, cy}, {cx, h}, {w, cy}};
            break;
        case SpriteShape::Star:
            for (int i = 0; i < 10; ++i) {
                // Even corners are the tips, odd ones the notches, 36 degrees apart starting from
                // the top. In a 100 x 100 image the first is at (50, 100) and the second near (38,
                // 66). Radii scale with each side, so the star stretches with the image.
                float radius = i % 2 == 0 ? 0.5f : 0.2f;
                float angle = (90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
                _polygon.push_back({cx + std::cos(angle) * radius * w, cy + std::sin(angle) * radius * h});
            }
            break;
        default:
            break;
        }
    }

    [[nodiscard]] float Distance(Vector2 p) const {
        const float hx = _w * 0.5f;
        const float hy = _h * 0.5f;
        const float x = p.x - hx;
        const float y = p.y - hy;
        switch (_look.shape) {
        case SpriteShape::Rectangle:
            return Box(x, y, hx, hy, 0.0f);
        case SpriteShape::RoundedRectangle:
            return Box(x, y, hx, hy, std::clamp(_look.cornerRadius, 0.0f, 0.5f) * std::min(_w, _h));
        case SpriteShape::Circle: {
            // The circle stretched to the ellipse, its distance scaled back by the shorter radius.
            float r = std::min(hx, hy);
            // Zero on the outline and -r at the centre: a 100 x 50 ellipse goes down to -25.
            return (Length(x / hx, y / hy) - 1.0f) * r;
        }
        default:
            return PolygonDistance(p, _polygon);
        }
    }

private:
    static float Box(float x, float y, float hx, float hy, float radius) {
        // Measures from a box shrunk by the radius, then takes the radius off again, which rounds
        // the corners. With half sides 32 and 16 and radius 8, the point (30, 14) gives qx = qy =
        // 6, a length of about 8.5 and a result of 0.5: just outside. With radius 0 it would be 2
        // inside.
        float qx = std::abs(x) - (hx - radius);
        float qy = std::abs(y) - (hy - radius);
        float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    }

    // A reference, so the look must outlive the outline; both users here keep the outline local to
    // the call.
    const SpriteLook& _look;
    float _w;
    float _h;
    std::vector<Vector2> _polygon;
};

Color Sample(const SpriteLook& look, const Outline& outline, float border, int x, int y) {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
    for (int sy = 0; sy < Subsamples; ++sy) {
        for (int sx = 0; sx < Subsamples; ++sx) {
            // Samples sit at the centres of the sub-cells, at offsets 0.125, 0.375, 0.625 and
            // 0.875.
            Vector2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Subsamples,
                      static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Subsamples};
            float d = outline.Distance(p);
            if (d > 0.0f) {
                continue;
            }
            // The border is the band from the edge inwards to `border` pixels deep; with no
            // border, every inside sample takes the fill.
            const Color& c = border > 0.0f && d > -border ? look.borderColor : look.color;
            // Colours are weighted by their alpha so that transparent samples do not darken the
            // mix. An opaque white shape covering 4 of 16 samples sums to 4 in each channel,
            // giving pure white at alpha 0.25.
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
        }
    }
    constexpr float count = Subsamples * Subsamples;
    // Nothing visible was hit, and dividing by `a` would give NaN.
    if (a <= 0.0f) {
        return Color::Clear();
    }
    return {r / a, g / a, b / a, a / count};
}

float ScaledBorder(const SpriteLook& look, int width, int height) {
    // Converts the border from the sprite's pixels to the image's, by the smaller of the two
    // scales. A border of 4 on a 64 x 64 look becomes 8 at 128 x 128 but stays 4 at 128 x 64.
    float scale = std::min(static_cast<float>(width) / std::max(look.size.x, 1.0f),
                           static_cast<float>(height) / std::max(look.size.y, 1.0f));
    return std::max(look.border, 0.0f) * scale;
}

} // namespace

Color SpriteRasterizer::Pixel(const SpriteLook& look, int width, int height, int x, int y) {
    // Sizes below 1 are raised as in Rasterize, so that Outline and the border scale work with the
    // same dimensions.
    width = std::max(width, 1);
    height = std::max(height, 1);
    Outline outline(look, static_cast<float>(width), static_cast<float>(height));
    return Sample(look, outline, ScaledBorder(look, width, height), x, y);
}

std::shared_ptr<Texture2D> SpriteRasterizer::Rasterize(const SpriteLook& look, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto image = std::make_shared<Texture2D>(width, height, look.name);
    // Outline and border depend only on the look and the image size, so one of each serves every
    // pixel.
    Outline outline(look, static_cast<float>(width), static_cast<float>(height));
    const float border = ScaledBorder(look, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image->SetPixel(x, y, Sample(look, outline, border, x, y));
        }
    }
    image->Apply();
    return image;
}

std::shared_ptr<Texture2D> SpriteRasterizer::Placeholder() {
    constexpr int Side = 16;
    constexpr int Cell = 4;
    auto image = std::make_shared<Texture2D>(Side, Side, "MissingSprite");
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Cells of 4 pixels make a 4 x 4 checkerboard: x from 0 to 3 in the first row is
            // magenta, x from 4 to 7 black.
            bool magenta = ((x / Cell) + (y / Cell)) % 2 == 0;
            image->SetPixel(x, y, magenta ? Color{1.0f, 0.0f, 1.0f, 1.0f} : Color::Black());
        }
    }
    image->Apply();
    return image;
}

} // namespace Engine
