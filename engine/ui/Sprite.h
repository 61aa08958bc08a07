#pragma once

#include "engine/core/Vector2.h"

#include <string>

namespace Engine {

/// A named picture with its size in pixels. The game ships no art: the renderer draws sprites
/// from their names; headless code only needs the size.
struct Sprite {
    std::string name;
    Vector2 pixelSize;

    /// True for a sprite with a name; the default value is "no sprite".
    [[nodiscard]] bool IsSet() const { return !name.empty(); }

    bool operator==(const Sprite&) const = default;
};

} // namespace Engine
