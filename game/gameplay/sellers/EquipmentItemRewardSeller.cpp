/*
 * Each stay on the trigger may start one ad for a buyer, and the reward callback leads to
 * SellItem. Two lists carry the state between events: who was asked on this visit, and which ads
 * are still held. Several buyers can have ads open together, so the sold flag decides which answer
 * counts.
 */
#include "game/gameplay/sellers/EquipmentItemRewardSeller.h"

#include "engine/core/Component.h"
#include "game/gameplay/equipment/IEquipmentBuyer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/sellers/SellProcessHandler.h"
#include "game/shell/ads/RewardedPlacements.h"

#include <algorithm>

namespace Core::Sellers {

EquipmentItemRewardSeller::EquipmentItemRewardSeller(Tools::Trigger& trigger,
                                                     Equipment::EquipmentItemData itemData)
    : _itemData(std::move(itemData)) {
    _subscriptions += trigger.OnStay.Subscribe([this](Engine::Collider* collider) { OnStay(collider); });
    _subscriptions += trigger.OnExit.Subscribe([this](Engine::Collider* collider) { OnExit(collider); });
}

EquipmentItemRewardSeller::~EquipmentItemRewardSeller() {
    Dispose();
}

void EquipmentItemRewardSeller::OnStay(Engine::Collider* collider) {
    Equipment::IEquipmentBuyer* buyer = BuyerOf(collider);
    if (_isSold || buyer == nullptr || !buyer->CanBuy()) {
        return;
    }
    if (std::find(_asked.begin(), _asked.end(), buyer) != _asked.end()) {
        return;
    }
    // Noted before the ad is shown, so a refused ad also counts as asked and the next stay does
    // not try again.
    _asked.push_back(buyer);
    // The ad answers through the handler kept here, so an answer after Dispose reaches nobody, and
    // a buyer destroyed meanwhile gets nothing.
    Engine::Ref<Engine::Component> owner(dynamic_cast<Engine::Component*>(buyer));
    auto ad = std::make_shared<Ads::PedestalAdsReward>([this, owner, buyer] {
        if (owner) {
            SellItem(*buyer);
        }
    });
    Ads::PedestalAdsReward* raw = ad.get();
    _pendingAds.push_back(ad);
    // The raw pointer serves only to find the entry; capturing the shared pointer in the ad's own
    // event would make the ad keep itself alive.
    _subscriptions += ad->OnRewardedVideoCompleted.Subscribe([this, raw](bool) {
        std::erase_if(_pendingAds, [raw](const auto& pending) { return pending.get() == raw; });
    });
    if (!ad->TryShowAd()) {
        // An ad that could not be shown is let go at once instead of waiting for an answer.
        std::erase_if(_pendingAds, [raw](const auto& pending) { return pending.get() == raw; });
    }
}

void EquipmentItemRewardSeller::OnExit(Engine::Collider* collider) {
    Equipment::IEquipmentBuyer* buyer = BuyerOf(collider);
    // A collider without a buyer gives null, which matches nothing because only real buyers are
    // added.
    std::erase(_asked, buyer);
}

void EquipmentItemRewardSeller::SellItem(Equipment::IEquipmentBuyer& buyer) {
    if (_isSold) {
        return;
    }
    // Set before anything is raised, so a listener that calls back into SellItem is turned away.
    _isSold = true;
    if (Equipment::ItemsBackpack* items = buyer.ItemsBackpack()) {
        items->Equip(_itemData);
    }
    OnBuyingProcessChanged.Raise(0);
    OnCompleted.Raise(&buyer);
}

void EquipmentItemRewardSeller::Dispose() {
    _subscriptions.Clear();
    _asked.clear();
    _pendingAds.clear();
}

} // namespace Core::Sellers
