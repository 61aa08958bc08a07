#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture a camera draws into (set it as the camera's target); a raw image can show it.
/// Its pixels live in the backend: headless runs keep only its size.
class RenderTexture : public Texture {
public:
    /// `depth` is the depth-buffer precision in bits (0, 16 or 24), kept for callers that copy
    /// one texture's settings into another.
    RenderTexture(int width, int height, int depth = 24, std::string name = "RenderTexture");

    [[nodiscard]] int Depth() const { return _depth; }

    /// A texture is created on first use; Release frees the backend's copy (it is made again
    /// when a camera next draws into it).
    [[nodiscard]] bool IsCreated() const { return _created; }
    void Create();
    void Release();

private:
    int _depth;
    bool _created = false;
};

} // namespace Engine
