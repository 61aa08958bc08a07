/*
 * Builds one of two sellers behind the same interface, copying the item data so that the factory
 * keeps its own. The trigger is held by pointer and must still exist when Create runs.
 */
#include "game/gameplay/sellers/EquipmentItemSellerFactory.h"

#include "engine/core/Transform.h"
#include "game/gameplay/sellers/EquipmentItemForMoneySeller.h"
#include "game/gameplay/sellers/EquipmentItemRewardSeller.h"

namespace Core::Sellers {

std::unique_ptr<IEquipmentItemSeller> EquipmentItemSellerFactory::Create() const {
    if (_isRewardPedestal) {
        return std::make_unique<EquipmentItemRewardSeller>(*_buyTrigger, _itemData);
    }
    return std::make_unique<EquipmentItemForMoneySeller>(
        *_buyTrigger, _itemData, _buyTrigger->GetTransform()->Position(), _pedestalSellerConfig);
}

} // namespace Core::Sellers
