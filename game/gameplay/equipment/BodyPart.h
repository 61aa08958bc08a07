#pragma once

#include <cstdint>

namespace Core::Equipment {

/// Where an item is worn.
enum class BodyPart : uint8_t {
    Helmet = 0,
    BodyArmor = 1,
    Shoes = 2,
    BackShield = 3,
    Gloves = 4,
    LeftHandWeapon = 5,
    RightHandWeapon = 6,
    Shoulders = 7,
};

} // namespace Core::Equipment
