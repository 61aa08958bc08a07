/*
 * Ids count up from 1, leaving 0 free for TextureHandles to mean no texture; the atomic counter
 * keeps them unique across threads.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _name(std::move(name)),
      _id(g_nextTextureId++) {}

void Texture::SetSize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    Touch();
}

} // namespace Engine
