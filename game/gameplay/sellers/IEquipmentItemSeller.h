#pragma once

#include "engine/core/Event.h"
#include "game/shell/tools/IPauseHandler.h"

namespace Core::Equipment {
class IEquipmentBuyer;
}

namespace Core::Sellers {

/// What sells a pedestal's item: a money seller or a rewarded-ad seller. Pausing stops the sale;
/// disposing forgets every buyer and lets go of the buy point's trigger.
class IEquipmentItemSeller : public Pause::IPauseHandler {
public:
    /// Raised after every payment with the price still owed (0 once sold).
    Engine::Event<int> OnBuyingProcessChanged;
    /// Raised once, with the buyer that now wears the item.
    Engine::Event<Equipment::IEquipmentBuyer*> OnCompleted;

    virtual void Dispose() = 0;
};

} // namespace Core::Sellers
