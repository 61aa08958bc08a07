#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/effects/collect/CollectItem.h"
#include "framework/effects/collect/CollectTypes.h"
#include "framework/effects/collect/PoolCollectElements.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Orvelle::Core::Effects::CollectEffect {

/// Flies pooled items from a source object to a target object and reports each request's
/// progress. Every request keeps its own count, so flights that overlap do not disturb each other.
class CollectController : public Engine::Component {
public:
    /// Takes the pool from the container.
    void Construct(Engine::DiContainer& container) override;
    void SetPool(PoolCollectElements* pool) { _pool = pool; }

    /// Flies one item from `from` to `to` after the item's start delay. `itemCount` (at least 1)
    /// only divides the reported progress: on arrival `onAnimProgress` gets the finished share, and
    /// 0 when the source or target went away mid-flight. No config means the item's own; no
    /// `newInfo` keeps its look.
    void ResourceFlight(CollectTypeFly typeFly, Engine::GameObject* from, Engine::GameObject* to,
                        int64_t itemCount, const CollectConfig* collectConfig = nullptr,
                        const CollectItem::NewInfo* newInfo = nullptr,
                        std::function<void(float)> onAnimProgress = {});
    /// Ends the item's flight and hands it back to its kind's list.
    void ReturnToPool(CollectItem* item);

    [[nodiscard]] int FlightsInProgress() const { return static_cast<int>(_flights.size()); }

protected:
    void Update() override;

private:
    struct Request {
        int animCount = 0;
        int64_t startAnimCount = 1;
    };
    struct Flight {
        Engine::Ref<CollectItem> item;
        uint64_t flightNumber = 0;
        std::shared_ptr<Request> request;
        std::function<void(float)> onAnimProgress;
        bool flying = false;
        float waitLeft = 0.0f;
        float elapsed = 0.0f;
        int requestFrame = 0;
        bool done = false;
    };

    CollectItem* GetObjFromPool(CollectTypeFly typeFly);
    void MoveToTarget(CollectTypeFly typeFly, Engine::GameObject* from, Engine::GameObject* to,
                      int64_t itemCount, const CollectConfig* collectConfig,
                      const CollectItem::NewInfo* newInfo, std::function<void(float)> onAnimProgress);
    /// One frame of a flight; true once it is over.
    bool MakeProgress(Flight& flight, float deltaTime);
    static void Arrived(Flight& flight);

    Engine::Ref<PoolCollectElements> _pool;
    std::vector<Flight> _flights;
};

} // namespace Orvelle::Core::Effects::CollectEffect
