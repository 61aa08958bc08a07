#pragma once

namespace Core::Configs::Meta {

/// The kinds of stat the menus can show. Armor is the health stat.
enum class TypeStats {
    Armor = 0,
    Damage = 1,
    SpeedMovement = 2,
    ResourceEarning = 3,
    Time = 4,
    CriticalHitChance = 5,
    ItemCost = 6,
    ExtraHitAgainChance = 7,
    DodgeChance = 8,
    Vampirism = 9,
    FinishMoneyIncome = 10,
};

} // namespace Core::Configs::Meta
