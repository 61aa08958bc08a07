/*
 * Decodes an image file with SDL_image, converts it to RGBA bytes and copies it upside down into a
 * new texture, freeing both SDL surfaces on the way.
 */
#include "engine/backend/sdl/SdlImage.h"

#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

std::shared_ptr<Texture2D> LoadImageTexture(const std::filesystem::path& path, std::string* error) {
    auto fail = [&](const std::string& message) -> std::shared_ptr<Texture2D> {
        if (error != nullptr) {
            *error = "Cannot read the image " + path.string() + ": " + message;
        }
        return nullptr;
    };
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) {
        return fail(IMG_GetError());
    }
    // Converting first means the copy below handles one layout of 4 bytes per pixel, whatever the
    // file held.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return fail(SDL_GetError());
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h, path.filename().string());
    // SDL rows run top-down, the texture's bottom-up.
    std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    for (int row = 0; row < rgba->h; ++row) {
        // In an image 3 rows high, source row 0 lands in row 2. The source steps by pitch, which
        // may include padding, while the destination is tightly packed.
        std::memcpy(&pixels[static_cast<size_t>(rgba->h - 1 - row) * rowBytes],
                    source + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch), rowBytes);
    }
    SDL_FreeSurface(rgba);
    texture->LoadRawData(pixels);
    return texture;
}

} // namespace Engine
