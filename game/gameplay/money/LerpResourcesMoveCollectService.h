#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/money/ResourcesMoveCollectService.h"

namespace Core::Environment {

class CollectableResourcesTrigger;

/// The collector fed by the backpack's pick-up sphere: every pick-up that enters it and can still
/// be collected flies straight into the stack.
class LerpResourcesMoveCollectService final : public ResourcesMoveCollectService {
public:
    /// Listens to `resourceTrigger` until disposed or destroyed. `isPlayer`: the owner is the
    /// player, whose collections ask for the collection sound.
    LerpResourcesMoveCollectService(const DataForCollectResources& data,
                                    CollectableResourcesTrigger* resourceTrigger, bool isPlayer);

    /// Does nothing: this collector only takes what its sphere reports.
    void CollectableMoneyInRadius(float radius, int sizeOverlap) override;
    void ProcessMoneyCollect(CollectableResource* money, float delaySeconds) override;
    void CollectMoney(CollectableResource* money, float delaySeconds) override;
    void Update() override;
    /// Stops listening to the sphere.
    void Dispose();

private:
    bool _isPlayer;
    Engine::Subscription _resourceDetected;
};

} // namespace Core::Environment
