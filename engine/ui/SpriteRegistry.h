#pragma once

#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The sprites the game knows, by name, with their pixel sizes. Start-up fills it from the
/// configuration; tests register what they need and clear it.
class SpriteRegistry {
public:
    /// Adds or replaces a sprite. An empty name or a negative or non-finite size is refused with a
    /// warning.
    static bool Register(std::string name, Vector2 pixelSize);
    [[nodiscard]] static std::optional<Sprite> Find(std::string_view name);
    [[nodiscard]] static bool Contains(std::string_view name);
    [[nodiscard]] static size_t Count();
    static void Clear();
};

} // namespace Engine
