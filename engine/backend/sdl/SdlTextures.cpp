/*
 * Keeps one SDL texture per engine texture id, remade or refilled when it no longer matches. Get
 * sends render textures to Target and images through Upload; both record in the id's Entry what
 * the copy was made from, and the next call compares that. Lookups stamp the entry with the
 * current frame, which EndFrame advances to find idle entries. Returned pointers stay owned here
 * and can die in a later call, so ask again for each draw.
 */
#include "engine/backend/sdl/SdlTextures.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Counted in EndFrame calls, not in time: about ten seconds at 60 frames a second.
constexpr uint64_t UnusedFramesBeforeFree = 600;

// C++ keeps the sign of the dividend in %, so a negative remainder is lifted into range: Wrap(-1,
// 4) gets -1 and returns 3. The size must be positive.
int Wrap(int value, int size) {
    int r = value % size;
    return r < 0 ? r + size : r;
}
} // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _pad = 1;
    }
}

SdlTextures::~SdlTextures() {
    // SDL_DestroyRenderer frees the renderer's textures too, so this has to run before the
    // renderer is destroyed.
    for (auto& [id, entry] : _entries) {
        SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* SdlTextures::Upload(const Texture2D& image, Entry& entry, int shiftX, int shiftY) {
    const int w = image.Width();
    const int h = image.Height();
    const int paddedW = w + _pad;
    const int paddedH = h + _pad;
    // A new version or shift of the same size refills the existing texture; only a changed image
    // size needs a new one. The entry stores the size without padding, so it compares directly
    // with the image.
    if (entry.texture == nullptr || entry.width != w || entry.height != h) {
        SDL_DestroyTexture(entry.texture);
        entry.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, paddedW, paddedH);
        if (entry.texture == nullptr) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = w;
        entry.height = h;
    }
    // Engine rows run bottom-up, SDL's top-down; the shift wraps the image for texture offsets.
    const auto& src = image.RawData();
    // The buffer is shared by all uploads to save allocations; the loops overwrite every byte, so
    // old contents don't matter.
    _staging.resize(static_cast<size_t>(paddedW) * static_cast<size_t>(paddedH) * 4);
    for (int row = 0; row < paddedH; ++row) {
        // With h = 4 and no shift, row 0 reads source row 3 and row 3 reads source row 0. A
        // padding row 4 is held at 3 by the min and repeats source row 0.
        int srcRow = Wrap(h - 1 - std::min(row, h - 1) + shiftY, h);
        for (int x = 0; x < paddedW; ++x) {
            int srcX = Wrap(std::min(x, w - 1) + shiftX, w);
            const uint8_t* from =
                &src[(static_cast<size_t>(srcRow) * static_cast<size_t>(w) + static_cast<size_t>(srcX)) * 4];
            uint8_t* to =
                &_staging[(static_cast<size_t>(row) * static_cast<size_t>(paddedW) + static_cast<size_t>(x)) *
                          4];
            std::copy(from, from + 4, to);
        }
    }
    SDL_UpdateTexture(entry.texture, nullptr, _staging.data(), paddedW * 4);
    entry.version = image.Version();
    entry.shiftX = shiftX;
    entry.shiftY = shiftY;
    return entry.texture;
}

SDL_Texture* SdlTextures::Get(const Texture& texture, Vector2 offset) {
    // Also keeps a zero size from reaching the division in Wrap.
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        return nullptr;
    }
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        return Target(*target);
    }
    const auto* image = dynamic_cast<const Texture2D*>(&texture);
    if (image == nullptr) {
        return nullptr;
    }
    Entry& entry = _entries[texture.Id()];
    entry.lastUsed = _frame;
    // The offset becomes whole texels within one image: at width 64, 0.25 gives 16, -0.25 gives 48
    // and 1.0 gives 0. Offsets that round to the same texel therefore share an upload.
    int shiftX =
        Wrap(static_cast<int>(std::lround(offset.x * static_cast<float>(image->Width()))), image->Width());
    int shiftY =
        Wrap(static_cast<int>(std::lround(offset.y * static_cast<float>(image->Height()))), image->Height());
    if (entry.texture != nullptr && entry.version == image->Version() && entry.shiftX == shiftX &&
        entry.shiftY == shiftY) {
        return entry.texture;
    }
    return Upload(*image, entry, shiftX, shiftY);
}

SDL_Texture* SdlTextures::Target(const RenderTexture& target) {
    Entry& entry = _entries[target.Id()];
    entry.lastUsed = _frame;
    if (entry.texture != nullptr && entry.version == target.Version() && entry.width == target.Width() &&
        entry.height == target.Height()) {
        return entry.texture;
    }
    SDL_DestroyTexture(entry.texture);
    entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      target.Width(), target.Height());
    entry.version = target.Version();
    entry.width = target.Width();
    entry.height = target.Height();
    // A fresh target has undefined contents, so it is cleared to transparent. The previous target
    // is put back because this may be called while another one is being drawn into.
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, entry.texture);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderTarget(_renderer, previous);
    }
    return entry.texture;
}

void SdlTextures::EndFrame() {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // The frame of last use never exceeds _frame, so the unsigned difference can't wrap. A
        // copy used in frame 0 goes at the 601st call.
        if (_frame - it->second.lastUsed > UnusedFramesBeforeFree) {
            SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
