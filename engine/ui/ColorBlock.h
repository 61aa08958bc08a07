#pragma once

#include "engine/core/Color.h"

namespace Engine {

/// The tints a selectable's colour transition gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    /// Multiplies every tint (values above 1 brighten).
    float colorMultiplier = 1.0f;

    bool operator==(const ColorBlock&) const = default;
};

} // namespace Engine
