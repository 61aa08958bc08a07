#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace Engine {

class RenderTexture;
class Texture;
class Texture2D;

/// The renderer's copies of engine textures, keyed by texture id: uploaded again when a texture's
/// version changes, freed when unused for a while (the engine texture may be gone).
///
/// A workaround: SDL's software renderer spreads texture coordinates 0 to 1 over the first to the
/// last texel (not over the whole image), so the last texel shows only at exactly 1. For it,
/// copies get one more column and row, repeating the last ones, which makes every texel cover
/// its share of the coordinates.
class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    /// The copy to draw `texture` with, its image wrapped by `offset` (in texture sizes). Null
    /// for an empty texture or when the renderer refuses it.
    SDL_Texture* Get(const Texture& texture, Vector2 offset = {});
    /// The texture a camera draws `target` into (made, or made again, as needed).
    SDL_Texture* Target(const RenderTexture& target);
    /// Counts a frame and frees copies unused for long.
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        int shiftX = 0;
        int shiftY = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Texture* Upload(const Texture2D& image, Entry& entry, int shiftX, int shiftY);

    SDL_Renderer* _renderer;
    int _pad = 0; // 1 for the software renderer
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<uint8_t> _staging;
    uint64_t _frame = 0;
};

} // namespace Engine
