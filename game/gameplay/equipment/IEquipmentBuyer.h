#pragma once

namespace Core::Environment {
class ResourcesBackpack;
}

namespace Core::Equipment {

class ItemsBackpack;

/// What a seller or a buy point needs of whoever buys from it: the hero or an AI rival.
class IEquipmentBuyer {
public:
    virtual ~IEquipmentBuyer() = default;

    /// True while the buyer may be charged (the hero: while it stands still).
    [[nodiscard]] virtual bool CanBuy() const = 0;
    /// The money the buyer pays with.
    [[nodiscard]] virtual Environment::ResourcesBackpack* ResourcesBackpack() const = 0;
    /// Where a paid item goes.
    [[nodiscard]] virtual Equipment::ItemsBackpack* ItemsBackpack() const = 0;
};

} // namespace Core::Equipment
