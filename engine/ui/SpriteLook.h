#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <array>
#include <string>

namespace Engine {

/// The outline a procedural sprite fills. Circles stretch to ellipses in non-square sprites;
/// triangles point up; stars have five points, one at the top.
enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle, Diamond, Star };

/// The names sprite assets use for the shapes, in the enumeration's order.
inline constexpr std::array<const char*, 6> SpriteShapeNames = {"Rectangle", "RoundedRectangle", "Circle",
                                                                "Triangle",  "Diamond",          "Star"};

/// How a named sprite looks, since the game ships no art: a filled shape with an optional border
/// and an optional glyph (a few characters of text) in its middle, and its size in pixels.
struct SpriteLook {
    std::string name;
    SpriteShape shape = SpriteShape::Rectangle;
    Color color = Color::White();
    /// For rounded rectangles: the corner radius as a fraction of the shorter side, in [0, 0.5].
    float cornerRadius = 0.25f;
    /// Width of the border drawn inside the outline, in the sprite's pixels; 0 for none.
    float border = 0.0f;
    Color borderColor = Color::Black();
    /// Text drawn centred on the sprite (UTF-8); empty for none.
    std::string glyph;
    Color glyphColor = Color::White();
    /// The glyph's font size as a fraction of the sprite's drawn height, in (0, 2].
    float glyphScale = 0.6f;
    /// Pixels, each side from 1 to 4096.
    Vector2 size{64.0f, 64.0f};

    bool operator==(const SpriteLook&) const = default;
};

} // namespace Engine
