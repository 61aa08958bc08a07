#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

namespace Engine {

/// Textures that UI code shows by handle (a raw image's texture): publishing one gives its handle,
/// and the UI renderer finds it again while it lives. The table holds no texture alive.
class TextureHandles {
public:
    /// The handle of `texture` (its id), from now on found by Find; 0 for none.
    static uint64_t Publish(const std::shared_ptr<Texture>& texture);
    /// The published texture with this handle, or null when it was never published or is gone.
    [[nodiscard]] static std::shared_ptr<Texture> Find(uint64_t handle);
    static void Clear();
};

} // namespace Engine
