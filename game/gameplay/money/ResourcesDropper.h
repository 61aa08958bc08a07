#pragma once

#include "engine/core/Vector3.h"
#include "framework/data/NotifiedProperty.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/money/ResourcesStack.h"

#include <memory>

namespace Core::Environment {

/// Pays a backpack's money out and flies the matching share of its coins to where it was paid:
/// each unit paid sends 1 / earning multiplier coins (a multiplier at or below 0, or none, counts
/// as 1), so the extra money earned on collection is paid without coins of its own.
class ResourcesDropper {
public:
    /// The backpack owns `resourcesCount` and `visualResources` and outlives the dropper.
    ResourcesDropper(Orvelle::Core::NotifiedProperty<int>& resourcesCount, ResourcesStack& visualResources,
                     float resourceDropDuration,
                     std::shared_ptr<Entities::ResourceEarningStat> resourceEarningStat);

    /// Pays `count` toward `toPosition` (world). Refused whole (false, nothing changes) when more
    /// than the money is asked, or a negative amount; with no money left every coin still stacked
    /// flies there and the answer is false.
    [[nodiscard]] bool TryDropResourcesTo(int count, Engine::Vector3 toPosition);

private:
    void FlyTopCoin(Engine::Vector3 toPosition);

    Orvelle::Core::NotifiedProperty<int>& _resourcesCount;
    ResourcesStack& _visualResources;
    float _resourceDropDuration;
    std::shared_ptr<Entities::ResourceEarningStat> _resourceEarningStat;
    float _dropProcessAccumulator = 0.0f;
};

} // namespace Core::Environment
