#pragma once

#include "engine/core/ObjectTemplate.h"
#include "framework/pools/CustomPool.h"

namespace Core::Environment {

/// The one pool of UI coins for the whole run, bound in the application container. A copy is a
/// gold coin image with a DropMoney on its root, parked inactive under the pool; the ejector puts
/// it under a panel's canvas while it is out. A spray can hold many coins, so it parks up to 200.
class DropMoneyPool final : public Orvelle::Core::CustomPool<DropMoneyPool> {
public:
    DropMoneyPool();

    /// The coin's template.
    [[nodiscard]] static Engine::ObjectTemplate CoinTemplate();
    /// Side of the coin image (canvas units).
    static constexpr float CoinSize = 64.0f;
};

} // namespace Core::Environment
