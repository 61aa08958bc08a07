#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/sellers/IEquipmentItemSeller.h"
#include "game/gameplay/sellers/SellProcessHandler.h"

#include <vector>

namespace Core::Sellers {

/// Sells an item for money, taken gradually from every buyer standing still on the buy point.
/// At each tick a buyer owes the curve's share of the price less what it paid on this visit; it
/// pays the least of that, the price still owed and the money it carries, in coins that fly to the
/// drop point. The buyer whose payment brings the price to 0 wears the item; what others paid is
/// kept. A buyer with no money left is forgotten until it leaves and comes back; leaving starts its
/// visit over (time and paid amount), against the price still owed.
///
/// The hero's visits play the buy-progress sound, a selection haptic every tick and the bought
/// sound at the end.
class EquipmentItemForMoneySeller final : public IEquipmentItemSeller {
public:
    EquipmentItemForMoneySeller(Tools::Trigger& trigger, Equipment::EquipmentItemData itemData,
                                Engine::Vector3 moneyDropPoint,
                                Configs::Environment::PedestalSellerConfig config);
    ~EquipmentItemForMoneySeller() override;

    [[nodiscard]] bool IsSold() const { return _remainingPrice <= 0; }
    [[nodiscard]] int RemainingPrice() const { return _remainingPrice; }
    [[nodiscard]] int Price() const { return _price; }
    /// What `buyer` has paid on its current visit, or -1 when it is not paying now.
    [[nodiscard]] int TotalMoneySpend(const Equipment::IEquipmentBuyer* buyer) const;

    void Dispose() override;
    /// Stops the buy-progress sound (on pause and on resume) and the ticks while paused.
    void SetPause(bool pause) override;

private:
    struct BuyersData {
        Equipment::IEquipmentBuyer* buyer = nullptr;
        int TotalMoneySpend = 0;
    };

    void OnStarted(Equipment::IEquipmentBuyer* buyer);
    void OnTick(Equipment::IEquipmentBuyer* buyer, float t);
    void Forget(Equipment::IEquipmentBuyer* buyer);
    void Complete(Equipment::IEquipmentBuyer* buyer);
    void Clear();
    [[nodiscard]] bool TryPullMoney(Equipment::IEquipmentBuyer& buyer, int moneyCount) const;
    void SellItem(Equipment::IEquipmentBuyer& buyer) const;
    BuyersData* Find(const Equipment::IEquipmentBuyer* buyer);

    Equipment::EquipmentItemData _itemData;
    Engine::Vector3 _moneyDropPoint;
    SellProcessHandler _sellProcessHandler;
    std::vector<BuyersData> _buyersDataMap;
    int _remainingPrice;
    int _price;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Core::Sellers
