#pragma once

namespace Core::Equipment {
class IEquipmentBuyer;
}

namespace Core::Sellers {

/// The hero's side of a sale: sounds and haptics play only for the equipping hero, never for rivals.
class SellerFeedback {
public:
    [[nodiscard]] static bool IsEquippingPlayer(const Equipment::IEquipmentBuyer* buyer);
    static void StartProgressSound();
    static void StopProgressSound();
    static void BoughtSound();
    static void TickHaptic();
};

} // namespace Core::Sellers
