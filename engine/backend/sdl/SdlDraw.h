#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

#include <vector>

#include <SDL.h>

namespace Engine {

class SdlText;
class SdlTextures;

/// Rasterises render lists and 2D lists with SDL_RenderGeometry into the renderer's current
/// target. Engine points are y-up; SDL's are y-down, so every y is turned over the target height.
class SdlDraw {
public:
    SdlDraw(SDL_Renderer* renderer, SdlTextures& textures, SdlText& text)
        : _renderer(renderer), _textures(textures), _text(text) {}

    /// One camera's pass into `target` (null: the renderer's default target), `targetHeight` high.
    void Pass(const CameraPass& pass, SDL_Texture* target, int targetHeight);
    /// A 2D list over the current target.
    void Overlay(const DrawList2D& overlay, int targetHeight);

    /// An engine rectangle (y up) as SDL pixels (y down) of a target `targetHeight` high.
    [[nodiscard]] static SDL_Rect ToSdlRect(Rect rect, int targetHeight);
    [[nodiscard]] static SDL_Color ToSdlColor(Color color);

private:
    void Flush(const Texture* texture, Vector2 offset, bool opaque);

    SDL_Renderer* _renderer;
    SdlTextures& _textures;
    SdlText& _text;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace Engine
