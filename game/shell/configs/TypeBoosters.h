#pragma once

namespace Core::Configs::Boosters {

/// The kinds of booster lying on the platform.
enum class TypeBoosters {
    None = -1,
    SpeedUp = 0,
    Magnet = 1,
};

} // namespace Core::Configs::Boosters
