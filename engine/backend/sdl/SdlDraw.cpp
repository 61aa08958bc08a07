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
    Flush(runTexture, runOffset, runOpaque);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

namespace {

/// The rectangle and texture rectangle of six vertices laid out as DrawList2D::AddImage lays them
/// (bottom-left, top-left, top-right, bottom-left, top-right, bottom-right) in one colour, upright
/// and unmirrored; false for anything else.
bool UprightQuad(const DrawList2D::Vertex* v, Rect& rect, Rect& uv) {
    const Vector2 bl = v[0].position, tl = v[1].position, tr = v[2].position, br = v[5].position;
    if (v[3].position != bl || v[4].position != tr || bl.x != tl.x || tl.y != tr.y || tr.x != br.x ||
        br.y != bl.y || !(bl.x < tr.x) || !(bl.y < tr.y)) {
        return false;
    }
    const Vector2 uvBl = v[0].uv, uvTl = v[1].uv, uvTr = v[2].uv, uvBr = v[5].uv;
    if (v[3].uv != uvBl || v[4].uv != uvTr || uvBl.x != uvTl.x || uvTl.y != uvTr.y || uvTr.x != uvBr.x ||
        uvBr.y != uvBl.y || !(uvBl.x <= uvTr.x) || !(uvBl.y <= uvTr.y)) {
        return false;
    }
    for (int i = 1; i < 6; ++i) {
        if (v[i].color != v[0].color) {
            return false;
        }
    }
    rect = Rect::MinMax(bl.x, bl.y, tr.x, tr.y);
    uv = Rect::MinMax(uvBl.x, uvBl.y, uvTr.x, uvTr.y);
    return true;
}

} // namespace

void SdlDraw::OverlayTriangles(const DrawList2D::Triangles& triangles, int targetHeight) {
    const float h = static_cast<float>(targetHeight);
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    if (triangles.texture != nullptr) {
        texture = _textures.Get(*triangles.texture);
        if (texture == nullptr) {
            return;
        }
        textureWidth = triangles.texture->Width();
        textureHeight = triangles.texture->Height();
    }
    // Upright rectangles go through the renderer's blitters, which the software renderer runs
    // much faster than its triangle filler; everything else is drawn as triangles.
    const std::vector<DrawList2D::Vertex>& v = triangles.vertices;
    for (size_t i = 0; i + 2 < v.size();) {
        Rect rect;
        Rect uv;
        if (i + 5 < v.size() && UprightQuad(&v[i], rect, uv)) {
            Flush(triangles.texture.get(), {}, false);
            SDL_Color color = ToSdlColor(v[i].color);
            SDL_FRect dst{rect.x, h - rect.YMax(), rect.width, rect.height};
            if (texture == nullptr) {
                SDL_SetRenderDrawBlendMode(_renderer,
                                           color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(_renderer, &dst);
            } else {
                // Texture rows run top-down; the rectangle's v runs up.
                auto x0 = static_cast<int>(std::lround(uv.XMin() * static_cast<float>(textureWidth)));
                auto x1 = static_cast<int>(std::lround(uv.XMax() * static_cast<float>(textureWidth)));
                auto y0 =
                    static_cast<int>(std::lround((1.0f - uv.YMax()) * static_cast<float>(textureHeight)));
                auto y1 =
                    static_cast<int>(std::lround((1.0f - uv.YMin()) * static_cast<float>(textureHeight)));
                if (x1 > x0 && y1 > y0) {
                    SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
                    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                    SDL_SetTextureAlphaMod(texture, color.a);
                    SDL_RenderCopyF(_renderer, texture, &src, &dst);
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, 255);
                }
            }
            i += 6;
            continue;
        }
        for (size_t k = i; k < i + 3; ++k) {
            _vertices.push_back(
                {{v[k].position.x, h - v[k].position.y}, ToSdlColor(v[k].color), ToSdlUv(v[k].uv)});
        }
        i += 3;
    }
    Flush(triangles.texture.get(), {}, false);
}

void SdlDraw::Overlay(const DrawList2D& overlay, int targetHeight) {
    for (const DrawList2D::Command& command : overlay.Commands()) {
        if (const auto* triangles = std::get_if<DrawList2D::Triangles>(&command)) {
            OverlayTriangles(*triangles, targetHeight);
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
    SDL_RenderSetClipRect(_renderer, nullptr);
}

} // namespace Engine
