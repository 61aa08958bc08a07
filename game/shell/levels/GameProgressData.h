#pragma once

#include "game/gameplay/environment/TypeEnvironment.h"

#include <string>

namespace Core::Levels {

/// One level of the current list as the level progress bar shows it.
struct GameProgressData {
    /// The level's place in the current list.
    int ID = 0;
    bool IsComplete = false;
    /// A border level's environment; None for any other level.
    Environment::TypeEnvironment TypeEnvironment = Environment::TypeEnvironment::None;
    /// The absolute level number.
    int Level = 1;
    /// A border level's progress icon (a sprite name); empty for any other level.
    std::string Icon;

    [[nodiscard]] bool IsNoneEnvironment() const {
        return TypeEnvironment == Environment::TypeEnvironment::None;
    }
    bool operator==(const GameProgressData&) const = default;
};

} // namespace Core::Levels
