#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/sellers/IEquipmentItemSeller.h"
#include "game/shell/tools/Trigger.h"

#include <memory>
#include <vector>

namespace Core::Ads {
class PedestalAdsReward;
}

namespace Core::Sellers {

/// Gives an item for a watched rewarded ad. A buyer standing still on the buy point is asked once
/// per visit (not again every step while the ad is open or after a refusal, until it leaves and
/// comes back); the first watched ad equips that buyer and ends the sale, so no later answer
/// equips anyone again.
class EquipmentItemRewardSeller final : public IEquipmentItemSeller {
public:
    EquipmentItemRewardSeller(Tools::Trigger& trigger, Equipment::EquipmentItemData itemData);
    ~EquipmentItemRewardSeller() override;

    [[nodiscard]] bool IsSold() const { return _isSold; }
    /// Equips `buyer`, then reports the price as 0 and the sale as complete; nothing once sold.
    void SellItem(Equipment::IEquipmentBuyer& buyer);

    void Dispose() override;
    void SetPause(bool) override {}

private:
    void OnStay(Engine::Collider* collider);
    void OnExit(Engine::Collider* collider);

    Equipment::EquipmentItemData _itemData;
    /// The buyers asked on their current visit.
    std::vector<const Equipment::IEquipmentBuyer*> _asked;
    /// The ads shown and not answered yet; an answer after Dispose reaches nobody.
    std::vector<std::shared_ptr<Ads::PedestalAdsReward>> _pendingAds;
    Engine::SubscriptionBag _subscriptions;
    bool _isSold = false;
};

} // namespace Core::Sellers
