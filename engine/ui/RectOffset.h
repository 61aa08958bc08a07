#pragma once

namespace Engine {

/// Padding inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    [[nodiscard]] constexpr float Horizontal() const { return left + right; }
    [[nodiscard]] constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

} // namespace Engine
