#pragma once

namespace Tools {

/// The icons a text can carry.
enum class TypeEmoji {
    None = -1,
    Damage = 0,
    Health = 1,
    Gold = 2,
    Dollars = 3,
};

} // namespace Tools
