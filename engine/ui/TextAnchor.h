#pragma once

namespace Engine {

/// A place in a rectangle: text alignment, and where layout groups put their children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0 left, 0.5 centre, 1 right.
[[nodiscard]] constexpr float HorizontalFraction(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3 * 0.5f;
}
/// 0 top, 0.5 middle, 1 bottom (measured downwards, as layout groups place rows).
[[nodiscard]] constexpr float VerticalFractionFromTop(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3 * 0.5f;
}

} // namespace Engine
