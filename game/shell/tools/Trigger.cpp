#include "game/shell/tools/Trigger.h"

#include "engine/core/Time.h"

namespace Tools {

float Trigger::GetStayingTimeFor(Engine::Collider* collider) const {
    auto found = _stayingTimeMap.find(collider);
    return found == _stayingTimeMap.end() ? 0.0f : found->second;
}

void Trigger::ClearStayingTimeFor(Engine::Collider* collider) {
    auto found = _stayingTimeMap.find(collider);
    if (found != _stayingTimeMap.end()) {
        found->second = 0.0f;
    }
}

void Trigger::OnTriggerEnter(Engine::Collider* other) {
    _stayingTimeMap[other] = 0.0f;
    OnEnter.Raise(other);
}

void Trigger::OnTriggerStay(Engine::Collider* other) {
    _stayingTimeMap[other] += Engine::Time::FixedDeltaTime();
    OnStay.Raise(other);
}

void Trigger::OnTriggerExit(Engine::Collider* other) {
    _stayingTimeMap.erase(other);
    OnExit.Raise(other);
}

} // namespace Tools
