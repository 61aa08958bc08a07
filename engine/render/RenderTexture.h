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

    /// The backend makes its copy when a camera first draws into the texture or a raw image first
    /// shows it, created or not; Release throws that copy away (a fresh, clear one is made on next
    /// use) and Create marks the texture as made again.
    [[nodiscard]] bool IsCreated() const { return _created; }
    void Create();
    void Release();

private:
    int _depth;
    bool _created = false;
};

} // namespace Engine
