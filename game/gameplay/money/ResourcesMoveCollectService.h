#pragma once

#include "engine/core/Vector3.h"
#include "game/gameplay/money/DataForCollectResources.h"
#include "game/gameplay/money/MoneyMoveStorageService.h"

#include <memory>

namespace Core::Environment {

class CollectableResource;

/// Base of a backpack's collectors: it places collected pick-ups in the stack, counts them and adds
/// the earning stat's extra money. A backpack calls Update once per frame to move the flights.
class ResourcesMoveCollectService {
public:
    explicit ResourcesMoveCollectService(const DataForCollectResources& data);
    virtual ~ResourcesMoveCollectService() = default;
    ResourcesMoveCollectService(const ResourcesMoveCollectService&) = delete;
    ResourcesMoveCollectService& operator=(const ResourcesMoveCollectService&) = delete;

    /// One sweep for pick-ups within `radius`, looking at up to `sizeOverlap` colliders.
    virtual void CollectableMoneyInRadius(float radius, int sizeOverlap) = 0;
    /// Takes one pick-up: into the stack, flying after `delaySeconds`.
    virtual void ProcessMoneyCollect(CollectableResource* money, float delaySeconds) = 0;
    virtual void CollectMoney(CollectableResource* money, float delaySeconds) = 0;
    /// One frame of this collector's flights.
    virtual void Update() = 0;

protected:
    /// Pushes `money` on the stack and counts it (count + 1); returns its place in the stack: one
    /// height step per coin already there, the coins above the maximum sharing the top place.
    Engine::Vector3 CollectInStackMoney(CollectableResource* money);
    /// Adds the earning stat's extra money for one collected coin.
    void AddAdditionMoney();

    Engine::Transform* _parent;
    float _elementsDistance;
    float _elementFlyingSpeed;
    int _maxStackResources;
    ResourcesStack* _moneyStack;
    AdditionResourcesCalculator* _additionMoneyCalculator;
    Orvelle::Core::NotifiedProperty<int>* _moneyCount;
    /// Shared with the continuations of flights that start later.
    std::shared_ptr<MoneyMoveStorageService> _storage = std::make_shared<MoneyMoveStorageService>();
};

} // namespace Core::Environment
