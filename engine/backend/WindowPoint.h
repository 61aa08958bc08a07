#pragma once

#include "engine/core/Vector2.h"

#include <algorithm>

namespace Engine {

/// A window pixel counted from the top-left (y down), as a screen point: origin bottom-left,
/// y up, in pixels, kept on the screen. Row 0 (the top) becomes height - 1.
[[nodiscard]] inline Vector2 ScreenPointFromWindowPixel(float x, float y, int width, int height) {
    float maxX = static_cast<float>(std::max(width - 1, 0));
    float maxY = static_cast<float>(std::max(height - 1, 0));
    return {std::clamp(x, 0.0f, maxX), std::clamp(maxY - y, 0.0f, maxY)};
}

} // namespace Engine
