/*
 * Tracks whether the texture is created; releasing a created one raises its version, so a backend
 * refreshes its copy.
 */
#include "engine/render/RenderTexture.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Texture(width, height, std::move(name)), _depth(depth) {}

void RenderTexture::Create() {
    _created = true;
}

void RenderTexture::Release() {
    if (_created) {
        _created = false;
        Touch();
    }
}

} // namespace Engine
