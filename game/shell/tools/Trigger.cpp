/*
 * Keeps one record per collider inside the volume and updates it before raising the matching
 * event, so handlers already see the new staying time. Enter sets the time to 0, each stay step
 * adds the fixed step, and exit removes the record. Records refer to their colliders weakly, and
 * those of destroyed ones are cleared out on enter, stay and exit.
 */
#include "game/shell/tools/Trigger.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Tools {

const Trigger::Stay* Trigger::Find(const Engine::Collider* collider) const {
    // The reference of a destroyed collider also reads as null, so without this test a null
    // argument could match a dead record.
    if (collider == nullptr) {
        return nullptr;
    }
    auto found = std::find_if(_stayingTimes.begin(), _stayingTimes.end(),
                              [collider](const Stay& stay) { return stay.collider.Get() == collider; });
    return found == _stayingTimes.end() ? nullptr : &*found;
}

Trigger::Stay* Trigger::Find(const Engine::Collider* collider) {
    return const_cast<Stay*>(static_cast<const Trigger*>(this)->Find(collider));
}

Trigger::Stay& Trigger::Record(Engine::Collider* collider) {
    std::erase_if(_stayingTimes, [](const Stay& stay) { return !stay.collider; });
    if (Stay* stay = Find(collider)) {
        return *stay;
    }
    // The reference points into the vector, so it holds only until records are next added or
    // removed; callers use it at once.
    return _stayingTimes.emplace_back(Stay{collider, 0.0f});
}

float Trigger::GetStayingTimeFor(Engine::Collider* collider) const {
    const Stay* stay = Find(collider);
    return stay == nullptr ? 0.0f : stay->seconds;
}

void Trigger::ClearStayingTimeFor(Engine::Collider* collider) {
    if (Stay* stay = Find(collider)) {
        stay->seconds = 0.0f;
    }
}

void Trigger::OnTriggerEnter(Engine::Collider* other) {
    Record(other).seconds = 0.0f;
    OnEnter.Raise(other);
}

void Trigger::OnTriggerStay(Engine::Collider* other) {
    // A collider without a record gets one at 0 first. Three steps of 0.02 after entering give
    // about 0.06.
    Record(other).seconds += Engine::Time::FixedDeltaTime();
    OnStay.Raise(other);
}

void Trigger::OnTriggerExit(Engine::Collider* other) {
    std::erase_if(_stayingTimes,
                  [other](const Stay& stay) { return !stay.collider || stay.collider == other; });
    // The record is already gone, so a handler that asks for the staying time gets 0.
    OnExit.Raise(other);
}

} // namespace Tools
