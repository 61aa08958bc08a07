/*
 * Moves pooled items from a source to a target, one list entry per request, advanced once a frame
 * by Update. A request borrows an item, has it draw its own timing and path, waits out the start
 * delay, then feeds it a progress from 0 to 1 until it lands and goes back to the pool. The
 * controller keeps the clock and the item keeps the geometry. The flight number ties the two
 * together, because an older flight may still refer to an item that a later request has taken.
 */
#include "framework/effects/collect/CollectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "framework/effects/collect/PoolCollectElements.h"

#include <algorithm>

namespace Orvelle::Core::Effects::CollectEffect {

namespace {

// Takes the function by value, so the running copy stays alive when the callback starts a flight
// and _flights reallocates.
void Report(std::function<void(float)> onAnimProgress, float progress) {
    if (onAnimProgress) {
        onAnimProgress(progress);
    }
}

} // namespace

void CollectController::Construct(Engine::DiContainer& container) {
    _pool = container.TryResolve<PoolCollectElements>();
}

void CollectController::ResourceFlight(CollectTypeFly typeFly, Engine::GameObject* from,
                                       Engine::GameObject* to, int64_t itemCount,
                                       const CollectConfig* collectConfig,
                                       const CollectItem::NewInfo* newInfo,
                                       std::function<void(float)> onAnimProgress) {
    // A count below one would divide the reported progress by zero.
    MoveToTarget(typeFly, from, to, std::max<int64_t>(itemCount, 1), collectConfig, newInfo,
                 std::move(onAnimProgress));
}

void CollectController::MoveToTarget(CollectTypeFly typeFly, Engine::GameObject* from, Engine::GameObject* to,
                                     int64_t itemCount, const CollectConfig* collectConfig,
                                     const CollectItem::NewInfo* newInfo,
                                     std::function<void(float)> onAnimProgress) {
    auto request = std::make_shared<Request>();
    request->startAnimCount = itemCount;
    // Without a pool or an item the request ends here, and its callback is not called.
    CollectItem* item = GetObjFromPool(typeFly);
    if (item == nullptr) {
        return;
    }
    // SetInfo raises the flight number and draws the delays, so both are read from the item only
    // afterwards.
    item->SetInfo(typeFly, from, to, collectConfig, newInfo);
    request->animCount += 1;
    Flight flight;
    flight.item = item;
    flight.flightNumber = item->FlightNumber();
    flight.request = std::move(request);
    flight.onAnimProgress = std::move(onAnimProgress);
    flight.waitLeft = item->DelayStartTime();
    flight.requestFrame = Engine::Time::FrameCount();
    _flights.push_back(std::move(flight));
}

CollectItem* CollectController::GetObjFromPool(CollectTypeFly typeFly) {
    if (!_pool) {
        return nullptr;
    }
    CollectItem* item = nullptr;
    switch (typeFly) {
    case CollectTypeFly::WorldToUi: {
        Engine::Camera* camera = Engine::Camera::Main();
        // The item hangs under the camera because WorldToUi flights set local positions in camera
        // space.
        item = _pool->GetObjFromPool(CollectTypeItem::World,
                                     camera != nullptr ? camera->GetTransform() : nullptr);
        break;
    }
    case CollectTypeFly::UiToUi:
        item = _pool->GetObjFromPool(CollectTypeItem::Ui, nullptr);
        break;
    case CollectTypeFly::WorldToWorld:
        item = _pool->GetObjFromPool(CollectTypeItem::World, nullptr);
        break;
    }
    if (item != nullptr) {
        item->IsPlaying = true;
    }
    return item;
}

void CollectController::ReturnToPool(CollectItem* item) {
    if (item == nullptr) {
        return;
    }
    item->IsPlaying = false;
    if (_pool) {
        // Mirrors the choice made in GetObjFromPool, so the item goes back under the kind it was
        // taken from.
        _pool->ReturnToPool(item, item->CurrentTypeFly() == CollectTypeFly::UiToUi ? CollectTypeItem::Ui
                                                                                   : CollectTypeItem::World);
    }
}

void CollectController::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    // Callbacks may start new flights, which may move the list: each flight calls its callback
    // last, from a copy. New flights move from the next frame on.
    const size_t count = _flights.size();
    for (size_t i = 0; i < count; ++i) {
        const bool done = MakeProgress(_flights[i], deltaTime);
        _flights[i].done = done;
    }
    // Erasing waits for the end of the loop so that the indices above stay valid.
    std::erase_if(_flights, [](const Flight& flight) { return flight.done; });
}

bool CollectController::MakeProgress(Flight& flight, float deltaTime) {
    CollectItem* item = flight.item.Get();
    if (item == nullptr) {
        Report(flight.onAnimProgress, 0.0f);
        return true;
    }
    if (item->FlightNumber() != flight.flightNumber) {
        // A later request took the item over; this flight counts as done.
        Arrived(flight);
        return true;
    }
    if (!flight.flying) {
        // The wait starts on the frame after the request, so even a zero delay shows the item one
        // frame later.
        if (Engine::Time::FrameCount() == flight.requestFrame) {
            return false;
        }
        flight.waitLeft -= deltaTime;
        if (flight.waitLeft > 0.0f) {
            return false;
        }
        // Placed at its start before it is activated, or it could show where its last flight left
        // it.
        item->SetState(0.0f);
        item->GetGameObject()->SetActive(true);
        flight.flying = true;
        flight.elapsed = 0.0f;
    }
    if (item->ObjectDestroyed()) {
        ReturnToPool(item);
        Report(flight.onAnimProgress, 0.0f);
        return true;
    }
    // With a duration of 1 s and frames of 0.25 s the item gets 0, 0.25, 0.5 and 0.75, and the
    // fifth frame lands it at 1. A zero duration skips the division and lands at once.
    if (flight.elapsed < item->DelayTime()) {
        item->SetState(flight.elapsed / item->DelayTime());
        flight.elapsed += deltaTime;
        return false;
    }
    item->SetState(1.0f);
    // Handed back before the report, so the item is no longer in use when the callback runs.
    ReturnToPool(item);
    Arrived(flight);
    return true;
}

// MoveToTarget counted the flight up to 1, so landing brings the count to 0 and reports 1 - 0 /
// startAnimCount = 1.
void CollectController::Arrived(Flight& flight) {
    Request& request = *flight.request;
    request.animCount -= 1;
    Report(flight.onAnimProgress,
           1.0f - static_cast<float>(request.animCount) / static_cast<float>(request.startAnimCount));
}

} // namespace Orvelle::Core::Effects::CollectEffect
