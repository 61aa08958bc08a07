#pragma once

#include "engine/core/ObjectTemplate.h"
#include "framework/pools/CustomPool.h"

#include <string>

namespace Core::Environment {

/// The one pool of money pick-ups for the whole run, shared by the spawn points, the backpacks and
/// the dropper; each equipping stage swaps in its level's money template. A copy is the template's
/// look with the pick-up added: a CollectableResource over a sphere trigger on the
/// "CollectableMoney" layer. Stacks hold many coins, so it parks up to 200 of them.
class CollectableMoneyPool final : public Orvelle::Core::CustomPool<CollectableMoneyPool> {
public:
    CollectableMoneyPool();

    /// The registered object template `moneyTemplate` (from the application's templates) as the
    /// look of the pick-ups handed out from now on; an unknown name logs an error and leaves the
    /// pool as it was.
    void ReInit(const std::string& moneyTemplate);
    /// Makes `moneyTemplate` the pool's template as it is (its root carries a CollectableResource),
    /// clears the parked copies of the old one and fills the pool again.
    void ReInit(Engine::ObjectTemplate moneyTemplate);

    /// The pick-up's template around the look `look`: what ReInit(name) uses.
    [[nodiscard]] static Engine::ObjectTemplate PickUpTemplate(const Engine::ObjectTemplate& look);
    /// The radius of the pick-up's sphere.
    static constexpr float PickUpRadius = 0.4f;

    /// Parks new copies; keeps the object where it is when it is not a root (its owner keeps it alive).
    void Init() override;
};

} // namespace Core::Environment
