#pragma once

#include "engine/core/ObjectTemplate.h"
#include "framework/pools/CustomPool.h"

namespace Core::Resources {

/// The one pool of money pick-ups for the whole run; each equipping stage swaps in its level's
/// money template. Stacks hold many coins, so it parks up to 200 of them.
class CollectableMoneyPool final : public Orvelle::Core::CustomPool<CollectableMoneyPool> {
public:
    CollectableMoneyPool();

    /// Makes `moneyTemplate` the template (its root carries a CollectableResource), clears the
    /// parked copies of the old one and fills the pool again.
    void ReInit(Engine::ObjectTemplate moneyTemplate);
};

} // namespace Core::Resources
