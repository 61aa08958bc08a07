/*
 * Turns engine triangles and 2D commands into SDL vertices and draws them in list order. Pass
 * groups neighbouring triangles that share a texture, offset and opacity into runs, while Overlay
 * works one command at a time. Both collect into the shared vertex buffer and empty it through
 * Flush, so it must be empty again before text is drawn or the clip changes. Overlay sets no
 * target and so draws onto whichever one is current.
 */
#include "engine/backend/sdl/SdlDraw.h"

#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextures.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
SDL_FPoint ToSdlUv(Vector2 uv) {
    return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(1.0f - uv.y, 0.0f, 1.0f)};
}
} // namespace

// Rounds the edges rather than the size, so rectangles sharing an edge still meet without a gap.
// With a target 100 high, y from 10 to 30 gives top 70, bottom 90 and height 20. Inverted
// rectangles get size 0.
SDL_Rect SdlDraw::ToSdlRect(Rect rect, int targetHeight) {
    int x0 = static_cast<int>(std::lround(rect.XMin()));
    int x1 = static_cast<int>(std::lround(rect.XMax()));
    int top = static_cast<int>(std::lround(static_cast<float>(targetHeight) - rect.YMax()));
    int bottom = static_cast<int>(std::lround(static_cast<float>(targetHeight) - rect.YMin()));
    return {x0, top, std::max(x1 - x0, 0), std::max(bottom - top, 0)};
}

SDL_Color SdlDraw::ToSdlColor(Color color) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SdlDraw::Flush(const Texture* texture, Vector2 offset, bool opaque) {
    if (_vertices.empty()) {
        return;
    }
    SDL_Texture* sdlTexture = texture != nullptr ? _textures.Get(*texture, offset) : nullptr;
    // Without a texture SDL_RenderGeometry blends by the renderer's draw mode, so it must be set
    // here. A textured run whose lookup gives null also lands here and is blended, as Pass never
    // marks it opaque.
    if (sdlTexture == nullptr) {
        // Plain fills: opaque runs skip blending, which the software renderer fills much faster.
        SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, sdlTexture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr,
                       0);
    _vertices.clear();
}

void SdlDraw::Pass(const CameraPass& pass, SDL_Texture* target, int targetHeight) {
    SDL_SetRenderTarget(_renderer, target);
    SDL_Rect clip = ToSdlRect(pass.viewport, targetHeight);
    SDL_RenderSetClipRect(_renderer, &clip);
    if (pass.clear) {
        SDL_Color c = ToSdlColor(pass.clearColor);
        // Blending is off so that the clear colour replaces the old pixels, even when its alpha is
        // below 1. Only the viewport is filled, which leaves other cameras' areas alone.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(_renderer, &clip);
    }

    const float h = static_cast<float>(targetHeight);
    const Texture* runTexture = nullptr;
    Vector2 runOffset;
    bool runOpaque = true;
    for (const RenderTriangle& t : pass.triangles) {
        bool opaque = t.texture == nullptr && t.color.a >= 1.0f;
        // The buffer is empty at the first triangle, so the starting run values are never flushed.
        // Only neighbours are merged, since sorting by texture would change what covers what.
        if (!_vertices.empty() &&
            (t.texture != runTexture || t.textureOffset != runOffset || opaque != runOpaque)) {
            Flush(runTexture, runOffset, runOpaque);
        }
        runTexture = t.texture;
        runOffset = t.textureOffset;
        runOpaque = opaque;
        SDL_Color color = ToSdlColor(t.color);
        for (int i = 0; i < 3; ++i) {
            _vertices.push_back({{t.points[i].x, h - t.points[i].y}, color, ToSdlUv(t.uv[i])});
        }
    }
    // The loop flushes only on a change, so the last run is still waiting here.
    Flush(runTexture, runOffset, runOpaque);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlDraw::Overlay(const DrawList2D& overlay, int targetHeight) {
    const float h = static_cast<float>(targetHeight);
    for (const DrawList2D::Command& command : overlay.Commands()) {
        if (const auto* triangles = std::get_if<DrawList2D::Triangles>(&command)) {
            for (const DrawList2D::Vertex& v : triangles->vertices) {
                _vertices.push_back({{v.position.x, h - v.position.y}, ToSdlColor(v.color), ToSdlUv(v.uv)});
            }
            // Flushed per command so that later text lands on top and a later clip does not affect
            // these triangles.
            Flush(triangles->texture.get(), {}, false);
        } else if (const auto* text = std::get_if<DrawList2D::Text>(&command)) {
            _text.Draw(*text, targetHeight);
        } else if (const auto* clip = std::get_if<DrawList2D::Clip>(&command)) {
            if (clip->rect) {
                SDL_Rect r = ToSdlRect(*clip->rect, targetHeight);
                SDL_RenderSetClipRect(_renderer, &r);
            } else {
                SDL_RenderSetClipRect(_renderer, nullptr);
            }
        }
    }
    // A clip left set by the list would otherwise cut off whatever is drawn next.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

} // namespace Engine
