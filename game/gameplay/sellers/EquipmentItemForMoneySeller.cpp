/*
 * Turns the timing of SellProcessHandler into payments. A start opens an entry for the buyer, each
 * tick compares the curve's progress with what that entry has paid, and an interruption removes
 * the entry. Buyers share one remaining price but have separate paid amounts, so several can pay
 * towards the same item. Once the price is covered, the item is equipped, completion is announced
 * and the entries are cleared.
 */
#include "game/gameplay/sellers/EquipmentItemForMoneySeller.h"

#include "engine/core/Mathf.h"
#include "game/gameplay/equipment/IEquipmentBuyer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/sellers/SellerFeedback.h"

#include <algorithm>

namespace Core::Sellers {

EquipmentItemForMoneySeller::EquipmentItemForMoneySeller(Tools::Trigger& trigger,
                                                         Equipment::EquipmentItemData itemData,
                                                         Engine::Vector3 moneyDropPoint,
                                                         Configs::Environment::PedestalSellerConfig config)
    : _itemData(std::move(itemData)), _moneyDropPoint(moneyDropPoint),
      _sellProcessHandler(trigger, std::move(config)), _remainingPrice(_itemData.Price()),
      _price(_itemData.Price()) {
    _subscriptions += _sellProcessHandler.OnBuyingProcessStarted.Subscribe(
        [this](Equipment::IEquipmentBuyer* buyer) { OnStarted(buyer); });
    _subscriptions += _sellProcessHandler.OnBuyingProcessChanged.Subscribe(
        [this](Equipment::IEquipmentBuyer* buyer, float t) { OnTick(buyer, t); });
    _subscriptions += _sellProcessHandler.OnBuyingProcessInterrupted.Subscribe(
        [this](Equipment::IEquipmentBuyer* buyer) { Forget(buyer); });
}

EquipmentItemForMoneySeller::~EquipmentItemForMoneySeller() {
    Dispose();
}

int EquipmentItemForMoneySeller::TotalMoneySpend(const Equipment::IEquipmentBuyer* buyer) const {
    auto found = std::find_if(_buyersDataMap.begin(), _buyersDataMap.end(),
                              [&](const BuyersData& data) { return data.buyer == buyer; });
    return found != _buyersDataMap.end() ? found->TotalMoneySpend : -1;
}

// The pointer leads into the vector, so it must not be used after an entry is added or erased.
EquipmentItemForMoneySeller::BuyersData*
EquipmentItemForMoneySeller::Find(const Equipment::IEquipmentBuyer* buyer) {
    auto found = std::find_if(_buyersDataMap.begin(), _buyersDataMap.end(),
                              [&](const BuyersData& data) { return data.buyer == buyer; });
    return found != _buyersDataMap.end() ? &*found : nullptr;
}

void EquipmentItemForMoneySeller::OnStarted(Equipment::IEquipmentBuyer* buyer) {
    if (SellerFeedback::IsEquippingPlayer(buyer)) {
        SellerFeedback::StartProgressSound();
    }
    if (Find(buyer) == nullptr) {
        _buyersDataMap.push_back({buyer, 0});
    }
}

void EquipmentItemForMoneySeller::Forget(Equipment::IEquipmentBuyer* buyer) {
    if (SellerFeedback::IsEquippingPlayer(buyer)) {
        SellerFeedback::StopProgressSound();
    }
    std::erase_if(_buyersDataMap, [&](const BuyersData& data) { return data.buyer == buyer; });
}

void EquipmentItemForMoneySeller::OnTick(Equipment::IEquipmentBuyer* buyer, float t) {
    BuyersData* data = Find(buyer);
    // The handler goes on ticking after the sale and for buyers already forgotten here; both end
    // at this check.
    if (_remainingPrice <= 0 || data == nullptr) {
        return;
    }
    const Environment::ResourcesBackpack* money = buyer->ResourcesBackpack();
    const int carried = money != nullptr ? money->MoneyCount() : 0;
    // Progress is measured against the full price and cut down to whole coins: a price of 50 at t
    // = 0.25 gives 12.
    const int reached = Engine::Mathf::TruncToInt(Engine::Mathf::Clamp01(t) * static_cast<float>(_price));
    const int due = reached - data->TotalMoneySpend;
    // With 12 reached and 4 paid on this visit, 8 is due. A buyer carrying 5 pays 5, and if only 3
    // is still owed, it pays 3.
    const int n = std::min({_remainingPrice, due, carried});
    if (SellerFeedback::IsEquippingPlayer(buyer)) {
        SellerFeedback::TickHaptic();
    }
    if (!TryPullMoney(*buyer, n)) {
        // Out of money: the handler still times it, but it pays nothing more until it leaves and
        // comes back.
        Forget(buyer);
        // Forget has erased the entry, so data is no longer valid here.
        return;
    }
    _remainingPrice -= n;
    // Both amounts are brought up to date before the event, so a listener that asks for them sees
    // this payment included.
    data->TotalMoneySpend += n;
    OnBuyingProcessChanged.Raise(_remainingPrice);
    if (_remainingPrice <= 0) {
        Complete(buyer);
    }
}

bool EquipmentItemForMoneySeller::TryPullMoney(Equipment::IEquipmentBuyer& buyer, int moneyCount) const {
    Environment::ResourcesBackpack* money = buyer.ResourcesBackpack();
    // A buyer without a money backpack counts as unable to pay.
    return money != nullptr && money->TryDropMoneyTo(moneyCount, _moneyDropPoint);
}

void EquipmentItemForMoneySeller::SellItem(Equipment::IEquipmentBuyer& buyer) const {
    if (Equipment::ItemsBackpack* items = buyer.ItemsBackpack()) {
        items->Equip(_itemData);
    }
}

void EquipmentItemForMoneySeller::Complete(Equipment::IEquipmentBuyer* buyer) {
    // Equipping comes before the event, so listeners are told after the item has been handed over.
    SellItem(*buyer);
    OnCompleted.Raise(buyer);
    if (SellerFeedback::IsEquippingPlayer(buyer)) {
        SellerFeedback::BoughtSound();
    }
    Clear();
}

// Drops the entries without telling the handler, which keeps its own timing; the progress sound
// stops only if the hero is among them.
void EquipmentItemForMoneySeller::Clear() {
    for (const BuyersData& data : _buyersDataMap) {
        if (SellerFeedback::IsEquippingPlayer(data.buyer)) {
            SellerFeedback::StopProgressSound();
        }
    }
    _buyersDataMap.clear();
}

// Runs again from the destructor after an explicit call, when the entries and subscriptions are
// already empty.
void EquipmentItemForMoneySeller::Dispose() {
    Clear();
    _subscriptions.Clear();
    _sellProcessHandler.Dispose();
}

void EquipmentItemForMoneySeller::SetPause(bool pause) {
    SellerFeedback::StopProgressSound();
    _sellProcessHandler.SetPause(pause);
}

} // namespace Core::Sellers
