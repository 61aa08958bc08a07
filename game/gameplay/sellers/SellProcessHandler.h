#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/configs/PedestalSellerConfig.h"
#include "game/shell/tools/IPauseHandler.h"
#include "game/shell/tools/Trigger.h"

#include <vector>

namespace Core::Equipment {
class IEquipmentBuyer;
}

namespace Core::Sellers {

/// Times each buyer standing on a buy point. Every physics step a buyer that may buy (CanBuy) and
/// is inside moves on by the step's time; its progress is the selling curve at the share of the
/// selling time stood, clamped to 0..1. A buyer that moves keeps its time and resumes when it stands
/// still again; leaving the trigger forgets it. A buyer reached through several colliders moves on
/// once per step. A selling time of 0 or less pays at once (progress 1 from the first tick).
class SellProcessHandler : public Pause::IPauseHandler {
public:
    /// Raised when a buyer is first seen inside, before its first tick.
    Engine::Event<Equipment::IEquipmentBuyer*> OnBuyingProcessStarted;
    /// Raised at every tick with the buyer's progress (0..1).
    Engine::Event<Equipment::IEquipmentBuyer*, float> OnBuyingProcessChanged;
    /// Raised when a tracked buyer leaves.
    Engine::Event<Equipment::IEquipmentBuyer*> OnBuyingProcessInterrupted;

    SellProcessHandler(Tools::Trigger& trigger, Configs::Environment::PedestalSellerConfig config);

    /// The progress after `secondsStood` with this handler's curve and time.
    [[nodiscard]] float Progress(float secondsStood) const;
    /// Forgets every buyer (without interruptions) and the trigger.
    void Dispose();
    /// While paused no buyer moves on.
    void SetPause(bool pause) override { _isPause = pause; }
    [[nodiscard]] bool IsPaused() const { return _isPause; }
    /// Forgets one buyer without raising anything; its next stay starts it over.
    void Forget(const Equipment::IEquipmentBuyer* buyer);

private:
    struct Running {
        Engine::Ref<Engine::Component> owner;
        Equipment::IEquipmentBuyer* buyer = nullptr;
        float seconds = 0.0f;
        float lastStep = -1.0f;
    };

    void OnStay(Engine::Collider* collider);
    void OnExit(Engine::Collider* collider);
    Running* Find(const Equipment::IEquipmentBuyer* buyer);

    Configs::Environment::PedestalSellerConfig _pedestalSellerConfig;
    std::vector<Running> _runningSellingProcesses;
    Engine::SubscriptionBag _subscriptions;
    bool _isPause = false;
};

/// The buyer that `collider` belongs to (on its object or a parent), or null.
[[nodiscard]] Equipment::IEquipmentBuyer* BuyerOf(Engine::Collider* collider);

} // namespace Core::Sellers
