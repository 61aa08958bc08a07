#pragma once

namespace Core::Configs::Equipment {

/// The kind of weapon an item is; None for every item that is not a weapon.
enum class WeaponType {
    None = 0,
    Melee = 1,
    Range = 2,
};

} // namespace Core::Configs::Equipment
