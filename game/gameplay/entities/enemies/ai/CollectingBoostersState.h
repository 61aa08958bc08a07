#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateBase.h"

namespace Core::Entities::Enemies {

class AIEquipmentStageMovement;

/// The rival walks to the nearest booster until someone picks it up (or it is gone), then collects
/// money again.
class CollectingBoostersState final : public AIMovementStateBase {
public:
    CollectingBoostersState(AIMovementStateMachine& stateMachine, Boosters::BoostersProvider* boosters,
                            AIEquipmentStageMovement& movement);

    void Enter() override;
    void Exit() override;
    void Update() override;

    /// The listed booster nearest to the rival (the first wins a tie), or null.
    [[nodiscard]] Boosters::BoosterObject* GetNearestBooster() const;
    [[nodiscard]] Boosters::BoosterObject* Target() const { return _nearestBooster.Get(); }

private:
    void BoosterCollectHandle();

    Engine::Ref<Boosters::BoostersProvider> _boosters;
    AIEquipmentStageMovement* _movement;
    Engine::Ref<Boosters::BoosterObject> _nearestBooster;
    Engine::Subscription _collect;
};

} // namespace Core::Entities::Enemies
