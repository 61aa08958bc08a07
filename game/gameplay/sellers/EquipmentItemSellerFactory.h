#pragma once

#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/sellers/IEquipmentItemSeller.h"
#include "game/shell/configs/PedestalSellerConfig.h"
#include "game/shell/tools/Trigger.h"

#include <memory>

namespace Core::Sellers {

/// Picks a pedestal's seller: the rewarded-ad seller for a reward pedestal, else the money seller,
/// whose paid coins fly to the buy trigger's position.
class EquipmentItemSellerFactory {
public:
    EquipmentItemSellerFactory(Tools::Trigger& buyTrigger, Equipment::EquipmentItemData itemData,
                               Configs::Environment::PedestalSellerConfig pedestalSellerConfig,
                               bool isRewardPedestal)
        : _buyTrigger(&buyTrigger), _itemData(std::move(itemData)),
          _pedestalSellerConfig(std::move(pedestalSellerConfig)), _isRewardPedestal(isRewardPedestal) {}

    [[nodiscard]] std::unique_ptr<IEquipmentItemSeller> Create() const;

private:
    Tools::Trigger* _buyTrigger;
    Equipment::EquipmentItemData _itemData;
    Configs::Environment::PedestalSellerConfig _pedestalSellerConfig;
    bool _isRewardPedestal;
};

} // namespace Core::Sellers
