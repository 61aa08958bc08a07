/*
 * Draws a camera pass into a CPU image and resizes images, with no graphics backend. Draw clips
 * the viewport to the target, clears that area if asked, then fills the triangles in list order,
 * so later ones blend over earlier ones. There is no depth test: the order of the list alone
 * decides what ends up in front.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b the
// point lies. For (0,0), (4,0), (0,4) it is 4 * 4 - 0 * 0 = 16.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

Color Blend(Color under, Color over) {
    float a = Mathf::Clamp01(over.a);
    return {under.r + (over.r - under.r) * a, under.g + (over.g - under.g) * a,
            under.b + (over.b - under.b) * a, a + under.a * (1.0f - a)};
}

Color Sample(const Texture2D& texture, Vector2 uv) {
    if (texture.Width() == 0 || texture.Height() == 0) {
        return Color::White();
    }
    // Repeats the texture in both directions: -0.25 wraps to 0.75, which is column 3 of 4. A tiny
    // negative value can round up to exactly 1, hence the cap at the last texel.
    auto wrap = [](float t) { return t - std::floor(t); };
    int x = std::min(texture.Width() - 1, static_cast<int>(wrap(uv.x) * static_cast<float>(texture.Width())));
    int y =
        std::min(texture.Height() - 1, static_cast<int>(wrap(uv.y) * static_cast<float>(texture.Height())));
    return texture.GetPixel(x, y);
}

void Fill(const RenderTriangle& triangle, Texture2D& target, const Rect& clip) {
    const auto& p = triangle.points;
    float area = Edge(p[0], p[1], p[2]);
    // A triangle with almost no area covers nothing, and the weights below divide by this value.
    if (std::fabs(area) < 1e-6f) {
        return;
    }
    int x0 = std::max(static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))),
                      static_cast<int>(clip.XMin()));
    int x1 = std::min(static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))),
                      static_cast<int>(clip.XMax()));
    int y0 = std::max(static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))),
                      static_cast<int>(clip.YMin()));
    int y1 = std::min(static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))),
                      static_cast<int>(clip.YMax()));
    // Null for an untextured triangle and for a texture that is not a Texture2D; both are filled
    // with the flat colour.
    const auto* texture = dynamic_cast<const Texture2D*>(triangle.texture);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Dividing by the signed area makes all three weights positive inside the triangle for
            // either winding. They add up to 1, so they also interpolate the texture coordinates.
            float w0 = Edge(p[1], p[2], centre) / area;
            float w1 = Edge(p[2], p[0], centre) / area;
            float w2 = Edge(p[0], p[1], centre) / area;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) {
                continue;
            }
            Color color = triangle.color;
            if (texture != nullptr) {
                Vector2 uv =
                    triangle.uv[0] * w0 + triangle.uv[1] * w1 + triangle.uv[2] * w2 + triangle.textureOffset;
                color = color * Sample(*texture, uv);
            }
            target.SetPixel(x, y, Blend(target.GetPixel(x, y), color));
        }
    }
}

} // namespace

void SoftwareRasterizer::Draw(const CameraPass& pass, Texture2D& target) {
    Rect clip = Rect::Intersect(
        pass.viewport, Rect{0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())});
    if (pass.clear) {
        for (int y = static_cast<int>(clip.YMin()); y < static_cast<int>(clip.YMax()); ++y) {
            for (int x = static_cast<int>(clip.XMin()); x < static_cast<int>(clip.XMax()); ++x) {
                target.SetPixel(x, y, pass.clearColor);
            }
        }
    }
    for (const RenderTriangle& triangle : pass.triangles) {
        Fill(triangle, target, clip);
    }
    // Published once at the end, so a whole pass raises the version a single time.
    target.Apply();
}

std::shared_ptr<Texture2D> ScaleTexture(const Texture2D& source, int width, int height) {
    auto scaled = std::make_shared<Texture2D>(width, height);
    if (source.Width() == 0 || source.Height() == 0) {
        return scaled;
    }
    for (int y = 0; y < scaled->Height(); ++y) {
        for (int x = 0; x < scaled->Width(); ++x) {
            // Maps the centre of the target pixel into source texels. Going from 4 to 2 pixels, x
            // = 0 gives 0.5 * 4 / 2 - 0.5 = 0.5, an even mix of texels 0 and 1.
            float sx = (static_cast<float>(x) + 0.5f) * static_cast<float>(source.Width()) /
                           static_cast<float>(width) -
                       0.5f;
            float sy = (static_cast<float>(y) + 0.5f) * static_cast<float>(source.Height()) /
                           static_cast<float>(height) -
                       0.5f;
            // Floor rather than a plain cast, because the position can be negative: going from 2
            // to 4 pixels, x = 0 gives -0.25.
            int ix = static_cast<int>(std::floor(sx));
            int iy = static_cast<int>(std::floor(sy));
            float fx = sx - static_cast<float>(ix);
            float fy = sy - static_cast<float>(iy);
            // Clamping repeats the border texels; GetPixel returns clear outside the image, which
            // would fade the edges.
            auto at = [&](int px, int py) {
                return source.GetPixel(std::clamp(px, 0, source.Width() - 1),
                                       std::clamp(py, 0, source.Height() - 1));
            };
            Color bottom = Color::LerpUnclamped(at(ix, iy), at(ix + 1, iy), fx);
            Color top = Color::LerpUnclamped(at(ix, iy + 1), at(ix + 1, iy + 1), fx);
            scaled->SetPixel(x, y, Color::LerpUnclamped(bottom, top, fy));
        }
    }
    scaled->Apply();
    return scaled;
}

} // namespace Engine
