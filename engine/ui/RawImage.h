#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <cstdint>

namespace Engine {

/// A graphic that shows a texture by handle (a render texture, for instance). The handle is opaque
/// to the UI: whoever made the texture knows what it means; 0 shows nothing but the colour.
class RawImage final : public Graphic {
public:
    [[nodiscard]] uint64_t Texture() const { return _texture; }
    void SetTexture(uint64_t handle) { _texture = handle; }
    /// The part of the texture shown, in 0..1 texture coordinates (origin bottom-left).
    [[nodiscard]] Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

private:
    uint64_t _texture = 0;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Engine
